#pragma once

#include "game/app/BFManager.h"
#include "protocol/records/Account.h"

namespace game {

/// Reports to the install-attribution service.
class AttributionObject final : public BFManager<AttributionObject> {
public:
    void SendRegistrationEvent(AuthServer) {}
    void SendPurchaseAttribution(const auto& /*ppppi*/, const auto& /*pendProduct*/) {}
};

} // namespace game

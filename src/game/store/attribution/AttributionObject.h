#pragma once

#include "game/app/BFManager.h"
#include "protocol/records/Account.h"

namespace engine {
struct StoreProduct;
}

namespace game {

struct ProductPurchasePendingProcessingItem;

/// Reports launches, registrations and store purchases to the install-attribution service. It never fails its caller.
class AttributionObject final : public BFManager<AttributionObject> {
public:
    static bool ShouldSendToAttribution();

    /// Once the game server has confirmed a purchase of that store product.
    void SendPurchaseAttribution(const ProductPurchasePendingProcessingItem& ppppi, const StoreProduct& pendProduct);
    void SendRegistrationEvent(AuthServer currentAuthMethod);

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(AttributionObject, (Component), ())

} // namespace game

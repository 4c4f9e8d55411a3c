#pragma once

#include "game/app/BFManager.h"
#include "protocol/records/Account.h"

namespace game {

/// Reports launches, registrations and store purchases to the install-attribution service. It never fails its caller.
class AttributionObject final : public BFManager<AttributionObject> {
public:
    static bool ShouldSendToAttribution();

    /// Once the game server has confirmed a purchase of that store product.
    void SendPurchaseAttribution(const auto& ppppi, const auto& pendProduct)
    {
        SendPurchase(fmt::to_string(pendProduct.metadata.localizedPrice), pendProduct.metadata.isoCurrencyCode,
                     ppppi.purchaseRequest.externalPurchaseCode.value_or(""),
                     ppppi.externalPurchaseResponse.transactionId);
    }
    void SendPurchase(const std::string& price, const std::string& currency, const std::string& productCode,
                      const std::string& transactionId);
    void SendRegistrationEvent(AuthServer currentAuthMethod);

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(AttributionObject, (Component), ())

} // namespace game

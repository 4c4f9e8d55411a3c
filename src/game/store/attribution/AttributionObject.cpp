/*
 * Starts the install-attribution service and sends it purchases and registrations as named events.
 * The two reporting methods build a map of values and pass it to the local Send, which applies the
 * same condition as analytics and guards the call to the service.
 */
#include "game/store/attribution/AttributionObject.h"

#include "engine/device/EventRecorders.h"
#include "game/app/BF_Logger.h"
#include "game/app/EnvironmentParameters.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/store/purchase/PurchaseRecords.h"
#include "protocol/Settings.h"

namespace game {
namespace {

const std::map<AuthServer, const char*> kRegistrationMethods = {{AuthServer::AUTH_GUEST, "Guest"},
                                                                {AuthServer::AUTH_ZR, "ZR"},
                                                                {AuthServer::AUTH_FACEBOOK, "Facebook"},
                                                                {AuthServer::AUTH_GOOGLE, "Google"}};

void Send(const std::string& name, const Value& values)
{
    // The condition covers events only. OnStart starts the service in every build.
    if (AttributionObject::ShouldSendToAttribution())
        Guarded("AttributionObject:Send", [&] { Attribution::Get().Send(name, values); });
}

} // namespace

REGISTER_COMPONENT(AttributionObject)

bool AttributionObject::ShouldSendToAttribution()
{
    return AnalyticsManager::ShouldSendAnalytics();
}

void AttributionObject::OnStart()
{
    Object().SetName("AttributionObject");
    const Settings::Services& services = Settings::Current().services;
    Attribution& service = Attribution::Get();
    // Keys and debug mode are set before Start, so that the service already has them when it
    // begins.
    service.Initialize(services.attributionDevKey, services.storeAppId);
    service.SetDebug(!EnvironmentParameters::IsProductionBuild());
    service.Start();
    BF_Logger::LogAppTrace(Name());
}

void AttributionObject::SendPurchaseAttribution(const ProductPurchasePendingProcessingItem& ppppi,
                                                const StoreProduct& pendProduct)
{
    Value values = Value::Map();
    values.Set("af_revenue", fmt::to_string(pendProduct.metadata.localizedPrice));
    values.Set("af_currency", pendProduct.metadata.isoCurrencyCode);
    // One call stands for one purchase, so the revenue is the product's price taken once, sent as
    // text.
    values.Set("af_quantity", "1");
    // A request without a purchase code does not hold the event back.
    values.Set("af_content_id", ppppi.purchaseRequest.externalPurchaseCode.value_or(""));
    values.Set("order_id", ppppi.externalPurchaseResponse.transactionId);
    Send("af_purchase", values);
}

void AttributionObject::SendRegistrationEvent(AuthServer currentAuthMethod)
{
    Value values = Value::Map();
    // A method outside the table still counts as a registration; the event just goes out without
    // naming it.
    if (kRegistrationMethods.contains(currentAuthMethod))
        values.Set("af_registration_method", kRegistrationMethods.at(currentAuthMethod));
    Send("af_complete_registration", values);
}

} // namespace game

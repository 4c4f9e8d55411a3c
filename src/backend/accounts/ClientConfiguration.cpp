/*
 * Builds the client configuration in layers: the economy data's values, then the links, custom ads
 * and app ratings, and last the overrides kept in the database under one state key.
 * OverrideClientConfig adds to that stored map, which ClientConfigOf reads each time it runs.
 */
#include "backend/accounts/ClientConfiguration.h"

#include "protocol/Settings.h"

namespace backend {
namespace {

using protocol::ClientConfig;
using Overrides = std::map<std::string, std::string>;

const std::string kOverridesState = "clientConfig";

// Each address goes through call.Address before the ads are turned into JSON text.
std::string CustomAdsJson(const Call& call)
{
    protocol::ZRCustomVideoAds custom{call.economy.clientTuning.customAds};
    for (protocol::ZRCustomVideoAd& ad : custom.ads) {
        for (std::string* address : {&ad.videoUrl, &ad.androidTargetUrl, &ad.iOSTargetLinkUrl})
            *address = call.Address(*address);
        for (protocol::ZRCustomVideoOverrideLanguage& language : ad.applicableLanguages)
            language.overrideURL = call.Address(language.overrideURL);
    }
    return engine::ToJson(custom);
}

} // namespace

ClientConfig ClientConfigOf(Call& call)
{
    const protocol::Settings::Links& links = protocol::Settings::Current().links;
    ClientConfig config = call.economy.clientTuning.values;
    config.TW_clientDiscordLink = call.Address(links.chat);
    config.TW_clientRedditLink = call.Address(links.forum);
    config.TW_clientCustomAds = CustomAdsJson(call);
    config.TW_clientAppRatings = engine::ToJson(call.economy.clientTuning.appRatings);

    // The overrides come last so that they can replace even the fields computed above.
    if (const auto overrides = call.db.State<engine::Value>(kOverridesState)) {
        engine::ReadContext context;
        engine::Read(*overrides, config, context);
    }
    return config;
}

void OverrideClientConfig(Transaction& db, const std::string& key, const std::string& value)
{
    // A default configuration turned into a value lists the known keys, so a misspelt key is
    // refused and not stored.
    if (!engine::ToValue(ClientConfig{}).Find(key))
        throw std::runtime_error("the client configuration has no key " + key);
    Overrides overrides = db.State<Overrides>(kOverridesState).value_or(Overrides{});
    overrides[key] = value;
    db.SetState(kOverridesState, overrides);
}

} // namespace backend

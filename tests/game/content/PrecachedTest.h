#pragma once

#include "game/content/BF_AssetServer.h"
#include "support/PackedContentTest.h"

namespace game {

/// The real content, with an asset server that has loaded its catalogues as at the end of start-up.
class PrecachedTest : public PackedContentTest {
protected:
    PrecachedTest() { Precache(); }

    void Precache()
    {
        std::optional<std::string> outcome;
        assetServer->PreCacheGlobalBundles(
            Unowned([&outcome](bool, const std::string& text, const std::string&) { outcome = text; }));
        RunUntil([&outcome] { return outcome.has_value(); });
        EXPECT_EQ(outcome, "OK");
    }

    Ref<BF_AssetServer> assetServer =
        Instantiate(world.Assets().LoadTemplate("managers/asset_server"))->GetComponent<BF_AssetServer>();
};

} // namespace game

#pragma once

#include "engine/content/ContentSystem.h"
#include "engine/content/Localization.h"
#include "support/WorldTest.h"

namespace engine {

/// A world with all of the game's real content, in English. What the test adds to `assets` comes first.
class PackedContentTest : public WorldTest {
protected:
    PackedContentTest()
    {
        ContentSystem& content = world.Get<ContentSystem>();
        content.MountEverything();
        assets.fallback = &content;
        world.Assets().SetSource(&assets);
        world.Get<Localization>().SelectLocale("en");
    }
};

} // namespace engine

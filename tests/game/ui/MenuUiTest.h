/*
 * Prepares the shared ground for menu tests: content is mounted, the test's own assets are put in
 * front of it, and the menu managers are spawned. Tests then add templates, act, and call Settle
 * before they look at the result.
 */
#pragma once

#include "engine/content/ContentSystem.h"
#include "engine/content/Localization.h"
#include "game/ui/navigation/NavigationManager.h"
#include "support/UiTest.h"

#include <gmock/gmock.h>

namespace game {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A screen with the game's real popups, modal menus and spinner.
class MenuUiTest : public UiTest {
protected:
    /// Longer than any opening or closing.
    static constexpr double kAnimationSeconds = 0.8;
    static constexpr Vec2 kOutside{8, 700};

    MenuUiTest()
    {
        ContentSystem& content = world.Get<ContentSystem>();
        content.MountEverything();
        // Names added by a test are looked up first and others fall through to the packed content.
        // This has to be in place before the spawns below, which extend templates from that
        // content.
        assets.fallback = &content;
        world.Assets().SetSource(&assets);
        world.Get<Localization>().SelectLocale("en");
        Spawn("extends: popups/modal_manager");
        Spawn("extends: ui/busy_spinner");
        Spawn("BF_AssetServer: {}");
        Spawn("{ModalMenuManager: {}, SpriteManager: {}, "
              "SceneAssetManager: {spriteManager: ., exciters: [/exciters/RewardExciter]}}");
    }

    void Settle() { RunFor(kAnimationSeconds); }
    static bool IsLocked() { return NavigationManager::IsInTransition(false); }
    Callback<> Note(std::string what)
    {
        // The text is captured by value because the callback runs after this call has returned.
        return Unowned([this, what] { notes.push_back(what); });
    }

    // Matches an element's whole text, not a part of it.
    bool Sees(std::string_view text) const { return std::ranges::count(probe.Elements(), text, &UiElement::text) > 0; }

    std::vector<std::string> notes;
    Ref<SceneObject> screen = Spawn("Canvas: {sortingOrder: 3}");
};

} // namespace game

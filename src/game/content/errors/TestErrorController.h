/*
 * Declares the screen whose buttons open the other error screens, each through the callback that
 * the base class received in Init. The buttons are bound by the names in the description below, so
 * both must change together.
 */
#pragma once

#include "game/content/errors/ErrorPrefabBase.h"

namespace game {

/// A developer's screen, whose buttons open the others.
class TestErrorController final : public ErrorPrefabBase {
public:
    void KillSwitchButton();
    void MaintWindowButton();
    void BadAuthButton();
    void AssetBundleButton();
    void UnknownErrorButton();
    void PlayerBannedButton();
    void GoHome() { LeaveForHome(); }

private:
    void ControlledStart() override {}
    void ShowRestError(int code, RestResponse response, bool fatal);
};
BOOST_DESCRIBE_STRUCT(TestErrorController, (ErrorPrefabBase),
                      (KillSwitchButton, MaintWindowButton, BadAuthButton, AssetBundleButton, UnknownErrorButton,
                       PlayerBannedButton, GoHome))

} // namespace game

#pragma once

#include "game/content/errors/ErrorPrefabBase.h"

namespace game {

/// For whatever has no screen of its own. Its texts are the template's.
class GenericFatalErrorController final : public ErrorPrefabBase {
public:
    void HomeButton() { LeaveForHome(); }

private:
    void ControlledStart() override {}
};
BOOST_DESCRIBE_STRUCT(GenericFatalErrorController, (ErrorPrefabBase), (HomeButton))

/// This version of the app may no longer run.
class KillSwitchErrorController final : public ErrorPrefabBase {
public:
    Ref<Text> buttonText;

    void StoreButton();

private:
    void ControlledStart() override;
};
BOOST_DESCRIBE_STRUCT(KillSwitchErrorController, (ErrorPrefabBase), (buttonText, StoreButton))

/// The minutes that the maintenance screen announces. Halves go to the even number.
int MaintenanceMinutes(TimeSpan timeLeft);

class MaintWindowErrorController final : public ErrorPrefabBase {
private:
    void ControlledStart() override;
};
BOOST_DESCRIBE_STRUCT(MaintWindowErrorController, (ErrorPrefabBase), ())

/// The server refused the saved login.
class PlayerAuthErrorController final : public ErrorPrefabBase {
public:
    void RetryButton();
    /// Starts over, signed out.
    void LoginButton();

private:
    void ControlledStart() override;
    void OnPlayerLoaded();
    void OnPlayerFailed(const RestResponseError& error);
};
BOOST_DESCRIBE_STRUCT(PlayerAuthErrorController, (ErrorPrefabBase), (RetryButton, LoginButton))

class PlayerBannedErrorController final : public ErrorPrefabBase {
public:
    /// Not shown to a guest, who has nothing to log out of.
    Ref<SceneObject> mLogoutButton;

    void OnButtonLogout();

private:
    void ControlledStart() override;
};
BOOST_DESCRIBE_STRUCT(PlayerBannedErrorController, (ErrorPrefabBase), (mLogoutButton, OnButtonLogout))

} // namespace game

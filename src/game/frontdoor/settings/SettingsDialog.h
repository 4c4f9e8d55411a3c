#pragma once

#include "engine/ui/Text.h"
#include "game/ui/menus/ModalMenuController.h"

namespace game {

/// What the two settings dialogs share: the hidden way to unlock the debug tools.
class SettingsDialog : public ModalMenuController {
public:
    Ref<SceneObject> mEnableDebugButton;
    Ref<Text> mEnableDebugText;
    /// Shown while the tools are unlocked.
    Ref<SceneObject> mDebugButton;

    /// Locks the tools, or asks for the password.
    void OnButtonToggleDebug();
    void OnSubmitDebugPassword(const std::string& aResult);

protected:
    void RefreshDebugControls();
};
BOOST_DESCRIBE_STRUCT(SettingsDialog, (ModalMenuController),
                      (mEnableDebugButton, mEnableDebugText, mDebugButton, OnButtonToggleDebug))

} // namespace game

/*
 * Switches the debug tools between locked and unlocked, with the stored pref_allowDebug as the
 * state. While they are unlocked, a press locks them without a question; while they are locked, it
 * opens a dialog whose text goes to OnSubmitDebugPassword. RefreshDebugControls reads the
 * preference back, so it has to run after each write.
 */
#include "game/frontdoor/settings/SettingsDialog.h"

#include "engine/core/Strings.h"
#include "engine/ui/TextField.h"
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/app/debug/DebugOptions.h"
#include "game/ui/popups/ModalManager.h"

namespace game {

void SettingsDialog::OnButtonToggleDebug()
{
    if (PrefManager::GetBool(PrefManager::pref_allowDebug)) {
        PrefManager::SetBool(PrefManager::pref_allowDebug, false);
        RefreshDebugControls();
        return;
    }
    TextInputButtonDetails done;
    done.buttonTitle = "Done";
    done.stringAction = {this, &SettingsDialog::OnSubmitDebugPassword};
    done.minCharacterLimit = 1;
    done.maxCharacterLimit = 10;
    const ModalDetails details{.title = "Debug Options",
                               .prefabName = "TextEditPanel",
                               .screenSpaceLocation = ScreenSpaceLocation::TOP_CENTER,
                               .question = "Enter Password:",
                               .tapOutsideCallsButton = ModalDetails::kNoButton};
    // The call may return no dialog, so the field is masked only if there is one.
    if (const Ref<ModalPanel> dialog = ModalManager::showInputDialog(details, done, modalCanvas))
        dialog->textInput->SetMasked(true);
}

void SettingsDialog::OnSubmitDebugPassword(const std::string& aResult)
{
    const bool unlocked = ToLower(aResult, Culture::Invariant()) == DebugOptions::DEBUG_PASSWORD();
    PrefManager::SetBool(PrefManager::pref_allowDebug, unlocked);
    RefreshDebugControls();
    CentralDispatch::OnDebugAllowedChanged.Raise(unlocked);
}

void SettingsDialog::RefreshDebugControls()
{
    const bool unlocked = PrefManager::GetBool(PrefManager::pref_allowDebug);
    mEnableDebugButton->SetActive(false);
    mEnableDebugText->SetText(unlocked ? "DEBUG\nENABLED" : "DEBUG\nDISABLED");
    mDebugButton->SetActive(unlocked);
}

} // namespace game

/*
 * Runs the settings menu: most buttons open another menu in its place or hand over to a link or a
 * mail, while the gameplay tips are a panel inside this dialog. Init sets the buttons, badge and
 * version text from the session and the stored preferences before the inherited Init runs. The
 * tips keep one piece of state, the current page, which ShowTip alone writes.
 */
#include "game/frontdoor/settings/OtherSettingsSceneController.h"

#include "engine/device/DeviceDescription.h"
#include "engine/device/LinkOpener.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StaticFunctions.h"
#include "game/frontdoor/account/SupportMail.h"
#include "game/frontdoor/debug/LogUpload.h"
#include "game/ui/navigation/NavigationManager.h"
#include "protocol/Settings.h"

namespace game {
namespace {

// The placeholders are numbered because the build, {2}, is printed twice. A new argument belongs
// at the end, or the numbers after it shift.
std::string VersionLine(const GameManager& session)
{
    const std::string& build = EnvironmentParameters::perforceBranch();
    return fmt::format("VER: {0}  Server: {1}  AWS: {2}-{3}  Code Platform: {2}  DeviceID: {4}",
                       Settings::Current().appVersion, NameOf(session.activeAPIServer), build, session.ActiveFolder(),
                       UniqueDeviceId());
}

} // namespace

REGISTER_COMPONENT(OtherSettingsSceneController)

void OtherSettingsSceneController::Init()
{
    const Ref<GameManager> session = GameManager::Instance();
    mEmailButton->SetActive(true);
    // The tools may already be unlocked from before, so the controls are set from the stored
    // preference.
    RefreshDebugControls();
    mTestUserLogButton->SetActive(session->playerProfile.PlayerIsATester());
    mGameplayTipsBadge->SetActive(!PrefManager::GetBool(PrefManager::pref_seenGameTips));
    mVersionText->SetText(VersionLine(*session));
    SettingsDialog::Init();
}

bool OtherSettingsSceneController::handleBackButton()
{
    // While the tips are open, the back button closes just their panel and the dialog stays.
    if (!mGameplayTipsPanel->IsActive())
        return SettingsDialog::handleBackButton();
    OnButtonCloseGameplayTips();
    return true;
}

void OtherSettingsSceneController::OnButtonGameSettings()
{
    OpenInPlace("GameSettings");
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void OtherSettingsSceneController::OnButtonLanguage()
{
    OpenInPlace("LanguagePicker");
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void OtherSettingsSceneController::OnButtonPrivacyPolicy()
{
    OpenInPlace("Webview");
}

void OtherSettingsSceneController::OnButtonCredits()
{
    OpenInPlace("Credits");
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void OtherSettingsSceneController::OnButtonHelp()
{
    LinkOpener::Get().Open(GameManager::Instance()->serverConfigCache.GetDiscordLink());
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void OtherSettingsSceneController::OnButtonMail()
{
    OpenSupportMail();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void OtherSettingsSceneController::OnButtonDebug()
{
    OpenInPlace("MainMenuDebugPanel");
}

void OtherSettingsSceneController::OnButtonSendTestUserLogs()
{
    UploadLogsAndTell(*modalMenu->modalDialogObject);
}

void OtherSettingsSceneController::OnButtonGameTips()
{
    mGameplayTipsPanel->SetActive(true);
    // Starts from the first page, whichever was open last.
    ShowTip(0);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void OtherSettingsSceneController::OnButtonShowNextTip(bool aGoLeft)
{
    const int index = mCurrentGameplayTip + (aGoLeft ? 1 : -1);
    // Wraps at both ends. With 5 pages, 4 + 1 gives page 0 and 0 - 1 gives page 4; a plain % would
    // leave -1 negative.
    ShowTip(StaticFunctions::NegativeModulus(index, mGameplayTipsParent->ChildCount()));
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void OtherSettingsSceneController::OnButtonCloseGameplayTips()
{
    mGameplayTipsPanel->SetActive(false);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

// Takes an index from 0 to the page count less one. The label counts from 1, so index 2 of 5 reads
// "3/5".
void OtherSettingsSceneController::ShowTip(int index)
{
    mCurrentGameplayTip = index;
    const int count = mGameplayTipsParent->ChildCount();
    for (int page = 0; page < count; ++page)
        mGameplayTipsParent->Child(page).SetActive(page == index);
    mGameplayTipsCount->SetText(fmt::format("{0}/{1}", index + 1, count));

    // Showing one page is enough for the tips to count as seen.
    PrefManager::SetBool(PrefManager::pref_seenGameTips, true);
    mGameplayTipsBadge->SetActive(false);
    // Raised after the preference is stored, because OptionsSceneController::UpdateBadges answers
    // it by reading that preference.
    CentralDispatch::OnNotificationsChanged.Raise();
}

} // namespace game

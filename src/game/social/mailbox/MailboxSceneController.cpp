/*
 * Runs the mailbox menu: a list of messages and a detail panel that takes its place. The server's
 * news are joined with notices made on the client, and the list gets them all. A pressed row comes
 * back through ShowDetailPanel, and from there FollowExternalLink leads to OnShowMoreCallback,
 * which opens the link outside the game or in the web page menu. The message on show is kept in a
 * member, since the link button brings none along.
 */
#include "game/social/mailbox/MailboxSceneController.h"

#include "engine/device/LinkOpener.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/mailbox/NewsPicture.h"
#include "game/ui/navigation/NavigationManager.h"
#include "protocol/Settings.h"

namespace game {
namespace {

InboxMessage Notice(std::string_view headerKey, std::string body)
{
    InboxMessage notice;
    notice.headerText = StringUtils::UIString(headerKey);
    notice.bodyText = std::move(body);
    notice.lastUpDateTime = Time::Utc();
    return notice;
}

// Gives no notice, one or two, with maintenance ahead of the app version.
std::vector<InboxMessage> NoticesOf(const ActiveFolderContainer& manifest, const std::string& storePage)
{
    std::vector<InboxMessage> notices;
    if (manifest.IsInOrNearMaintenanceWindow()) {
        notices.push_back(Notice("ErrorMaintenanceTitle",
                                 StringUtils::UIString("ErrorMaintenanceRange", Time::ToLocal(manifest.GetMaintStart()),
                                                       Time::ToLocal(manifest.GetMaintEnd()))));
    }
    if (manifest.IsBelowTargetAppVersion()) {
        notices.push_back(
            Notice("NewsAppVersionTitle", StringUtils::UIString("NewsAppVersionDetail", Settings::Current().appVersion,
                                                                manifest.GetTargetAppVersion())));
        // The flag sends the link to the system's opener instead of the web page menu. With an
        // empty store page the notice still appears, but without a link to follow.
        notices.back().openExternal = true;
        notices.back().moreInfoURL = storePage;
    }
    return notices;
}

} // namespace

REGISTER_COMPONENT(MailboxSceneController)

void MailboxSceneController::OnStart()
{
    mNoMailSection->SetActive(false);
    // The list needs its callback and source before InitWithSummary hands it messages.
    mMailboxList->Init({this, &MailboxSceneController::ShowDetailPanel});
    GetMailboxSummary();
    ModalMenuController::OnStart();
}

void MailboxSceneController::GetMailboxSummary()
{
    ServerCall{.retry = {this, &MailboxSceneController::GetMailboxSummary}, .popup = {.playSound = false}}
        .SendUnlessCached({ServerCacheDataType::MAILBOX_SUMMARY}, &RestLibrary::GetPlayerMailbox,
                          {this, &MailboxSceneController::InitWithSummary});
}

void MailboxSceneController::InitWithSummary(const NotificationResponse& answer)
{
    const Ref<GameManager> game = GameManager::Instance();
    std::vector<InboxMessage> messages;
    // Without a manifest there are no notices, and the news are shown alone.
    if (game->FolderContainer)
        messages = NoticesOf(*game->FolderContainer, answer.storePage);
    for (const NotificationNews& news : answer.newsList)
        messages.emplace_back(news);
    // The client's own notices count as post too.
    mNoMailSection->SetActive(messages.empty());
    mMailboxList->SetData(messages);

    // Opening the mailbox counts as having seen the news. The indicator is set to zero before the
    // event is raised, so listeners that look at the profile find the new value.
    game->playerProfile.notificationIndicator = 0;
    CentralDispatch::OnNotificationsChanged.Raise();
}

void MailboxSceneController::ShowDetailPanel(const InboxMessage& message)
{
    // A copy, because GetMailboxSummary may refill the list and drop the message that was pressed.
    currentDetailNews = message;
    detailHeader->SetText(message.headerText);
    detailBody->SetText(message.bodyText);
    detailImage->Show(message.imageURLDetail);
    // A link that opens in the game's own web page is followed from here as well.
    showMoreTextButton->SetActive(!message.moreInfoURL.empty());
    SetDetailActive(true);
}

void MailboxSceneController::SetDetailActive(bool active)
{
    // The flag and the two panels change together here, so handleBackButton can rely on the flag
    // to know which panel is on show.
    detailActive = active;
    detailPanel->SetActive(active);
    listPanel->SetActive(!active);
}

bool MailboxSceneController::handleBackButton()
{
    // From the list, going back is left to the base menu. From the details it returns to the list,
    // asks for the summary again and reports the press as handled.
    if (!detailActive)
        return ModalMenuController::handleBackButton();
    SetDetailActive(false);
    GetMailboxSummary();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    return true;
}

void MailboxSceneController::FollowExternalLink()
{
    if (currentDetailNews.moreInfoURL.empty())
        return;
    OnShowMoreCallback(currentDetailNews);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MailboxSceneController::OnShowMoreCallback(const InboxMessage& message)
{
    currentDetailNews = message;
    // The empty link is tested first, so the transition check is not reached when there is nothing
    // to open.
    if (message.moreInfoURL.empty() || NavigationManager::IsInTransition())
        return;
    if (message.openExternal) {
        LinkOpener::Get().Open(message.moreInfoURL);
        // An external link opens no menu here, so the transition is ended at once and not left to
        // a screen.
        return NavigationManager::EndTransition();
    }
    const ModalMenuNavData navData{.callbackHandlesTransition = true};
    OpenInPlace("Webview", {{NodeKey::WebViewTargetURL, message.moreInfoURL}, {NodeKey::ModalMenuNavData, navData}},
                true);
}

} // namespace game

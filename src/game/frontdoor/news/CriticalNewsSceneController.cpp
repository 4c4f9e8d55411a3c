/*
 * Shows urgent news one item at a time from a static queue that outlives the popup. A profile
 * fills the queue, and the popup copies the front item and shows its text, hidden at first if an
 * image has to be fetched. When the popup hides, the item leaves the queue and an event makes the
 * menu scene check again, which opens a new popup if more is waiting.
 */
#include "game/frontdoor/news/CriticalNewsSceneController.h"

#include "engine/core/Strings.h"
#include "engine/device/LinkOpener.h"
#include "game/app/CentralDispatch.h"
#include "game/app/StringUtils.h"
#include "game/server/screens/ServerCall.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

// The header, body and time together serve as the identity of an item, so two that agree in all
// three count as one.
bool IsSameNews(const InboxMessage& left, const InboxMessage& right)
{
    return std::tie(left.headerText, left.bodyText, left.lastUpDateTime) ==
           std::tie(right.headerText, right.bodyText, right.lastUpDateTime);
}

} // namespace

REGISTER_COMPONENT(CriticalNewsSceneController)

void CriticalNewsSceneController::UpdateFromPlayerResponse(const std::vector<NotificationNews>& aCriticalMessages)
{
    if (!aCriticalMessages.empty())
        sCriticalMessages = std::vector<InboxMessage>(aCriticalMessages.begin(), aCriticalMessages.end());
}

void CriticalNewsSceneController::Init()
{
    ModalMenuController::Init();
    ShowCriticalNews();
    mHideCallback.Add(this, &CriticalNewsSceneController::OnMenuHide);
}

void CriticalNewsSceneController::ShowCriticalNews()
{
    // With nothing to show, the popup removes itself and has to end the transition on its way out.
    if (sCriticalMessages.empty()) {
        NavigationManager::EndTransition();
        Destroy(Object());
        return;
    }
    mMessage = sCriticalMessages.front();
    mHeaderText->SetText(mMessage.headerText);
    mBodyText->SetText(mMessage.bodyText);
    mSeeMoreText->SetActive(!mMessage.moreInfoURL.empty());
    // A retry comes through here too, so the picture and the content are first put into the state
    // without an image.
    ShowWithImage(nullptr);
    if (!Contains(ToLower(mMessage.imageURLDetail, Culture::Invariant()), "http"))
        return;
    // Stays hidden until the image arrives or the player declines a retry, as both end in
    // ShowWithImage.
    mShowWhenImageDownloaded->SetActive(false);
    ServerCall{.onFailure = {this, &CriticalNewsSceneController::ImageDownloadFailure}}.Send(
        &RestLibrary::DownloadImage, {this, &CriticalNewsSceneController::ImageDownloaded}, mMessage.imageURLDetail);
}

void CriticalNewsSceneController::ShowWithImage(Asset<Sprite> image)
{
    mNewsImage->Object().SetActive(bool(image));
    mNewsImage->SetSprite(std::move(image));
    mShowWhenImageDownloaded->SetActive(true);
}

void CriticalNewsSceneController::ImageDownloaded(const Asset<Sprite>& aDownloadedImage, const std::string& aURL)
{
    // An image for another address is dropped, but the content is revealed all the same.
    ShowWithImage(aURL == mMessage.imageURLDetail ? aDownloadedImage : nullptr);
}

void CriticalNewsSceneController::ImageDownloadFailure(const RestResponseError&)
{
    ModalManager::showRetryCancel(StringUtils::UIString("CommError"), StringUtils::UIString("CommErrorRetry"), nullptr,
                                  {this, &CriticalNewsSceneController::ShowCriticalNews},
                                  {this, [this] { ShowWithImage(nullptr); }});
}

void CriticalNewsSceneController::OnButtonSeeMore()
{
    if (mMessage.openExternal) {
        LinkOpener::Get().Open(mMessage.moreInfoURL);
        NavigationManager::EndTransition();
    } else {
        OpenInPlace("Webview", NodeData{{NodeKey::WebViewTargetURL, mMessage.moreInfoURL}}, true);
    }
}

void CriticalNewsSceneController::OnMenuHide()
{
    // Another profile may have replaced the queue while this item was on show.
    const auto shown = std::ranges::find_if(sCriticalMessages,
                                            [this](const InboxMessage& item) { return IsSameNews(item, mMessage); });
    if (shown != sCriticalMessages.end())
        sCriticalMessages.erase(shown);
    Object().SetActive(false);
    // Raised after the item has left the queue, since CheckPopups looks there and would otherwise
    // open the same news again.
    CentralDispatch::OnNavigationExciterFinish.Raise();
}

} // namespace game

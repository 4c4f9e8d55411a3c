#pragma once

#include "engine/ui/Text.h"
#include "game/server/inbox/InboxMessage.h"
#include "game/ui/menus/ModalMenuController.h"

namespace game {

struct RestResponseError;

/// The modal menu "CriticalNewsPopup", which shows the first of the urgent news that came with a profile. Closing it
/// has the menu scene look for the next.
class CriticalNewsSceneController final : public ModalMenuController {
public:
    Ref<SceneObject> mShowWhenImageDownloaded;
    Ref<Text> mHeaderText;
    Ref<Text> mBodyText;
    Ref<Image> mNewsImage;
    Ref<SceneObject> mSeeMoreText;

    /// Replaces the queue, unless there is no news.
    static void UpdateFromPlayerResponse(const std::vector<NotificationNews>& aCriticalMessages);
    static bool HasCriticalUpdatesToShow() { return !sCriticalMessages.empty(); }

    void Init() override;
    void OnButtonSeeMore();
    void ImageDownloadFailure(const RestResponseError& aRestError);

private:
    void ShowCriticalNews();
    void ShowWithImage(Asset<Sprite> image);
    void ImageDownloaded(const Asset<Sprite>& aDownloadedImage, const std::string& aURL);
    void OnMenuHide();

    static inline std::vector<InboxMessage> sCriticalMessages;

    InboxMessage mMessage;
};
BOOST_DESCRIBE_STRUCT(CriticalNewsSceneController, (ModalMenuController),
                      (mShowWhenImageDownloaded, mHeaderText, mBodyText, mNewsImage, mSeeMoreText, OnButtonSeeMore))

} // namespace game

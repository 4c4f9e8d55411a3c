#pragma once

#include "game/social/mailbox/MailboxList.h"
#include "game/ui/menus/ModalMenuController.h"

namespace game {

/// The modal menu "Mailbox": the server's news, after the client's own notices of maintenance and of a newer version.
class MailboxSceneController final : public ModalMenuController {
public:
    Ref<MailboxList> mMailboxList;
    Ref<SceneObject> mNoMailSection;
    Ref<SceneObject> listPanel;
    Ref<SceneObject> detailPanel;
    Ref<Text> detailHeader;
    Ref<Text> detailBody;
    Ref<NewsPicture> detailImage;
    Ref<SceneObject> showMoreTextButton;

    void ShowDetailPanel(const InboxMessage& message);
    void FollowExternalLink();
    /// Opens the message's link, in the browser or in the web view as the message says.
    void OnShowMoreCallback(const InboxMessage& message);
    bool handleBackButton() override;

private:
    void OnStart() override;

    void GetMailboxSummary();
    void InitWithSummary(const NotificationResponse& answer);
    void SetDetailActive(bool active);

    InboxMessage currentDetailNews;
    bool detailActive = false;
};
BOOST_DESCRIBE_STRUCT(MailboxSceneController, (ModalMenuController),
                      (mMailboxList, mNoMailSection, listPanel, detailPanel, detailHeader, detailBody, detailImage,
                       showMoreTextButton, FollowExternalLink))

} // namespace game

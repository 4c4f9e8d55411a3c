#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/server/inbox/InboxMessage.h"

namespace game {

class NewsPicture;

/// One message of the mailbox. A tap opens its details, or else unfolds a text that is too long for the row.
class MailboxListItem final : public Component {
public:
    Ref<Text> mHeaderText;
    Ref<Text> mBodyText;
    /// What clips the body.
    Ref<RectTransform> mBodyTextParent;
    Ref<Text> mSeeMoreText;
    Ref<Text> mTimestampText;
    Ref<NewsPicture> mHeroImage;
    Ref<Button> mButton;
    /// Opens the details of a message that links to more, such as the store page of a newer version.
    Ref<Button> mExpandButton;

    /// The row notes in the message how far it unfolds, so that this outlasts recycling.
    void SetData(std::shared_ptr<InboxMessage> message, Callback<const InboxMessage&> onPress, Callback<> onExpand);
    void OnButtonPress();
    void OnExpandButton();

private:
    void OnEnable() override { StartShowingTexts(); }

    void StartShowingTexts();
    Sequence ShowTexts();
    void MeasureExpansion();
    void ShowExpandButton();
    bool HasDetails() const { return mPressCallback && !mInboxMessage->imageURLDetail.empty(); }

    std::shared_ptr<InboxMessage> mInboxMessage;
    Callback<const InboxMessage&> mPressCallback;
    Callback<> mExpandSizeCallback;
    /// The row's height while it is folded; -1 until measured.
    float mOrignalTextExpandSize = -1;
};
BOOST_DESCRIBE_STRUCT(MailboxListItem, (Component),
                      (mHeaderText, mBodyText, mBodyTextParent, mSeeMoreText, mTimestampText, mHeroImage, mButton,
                       mExpandButton, OnButtonPress, OnExpandButton))

} // namespace game

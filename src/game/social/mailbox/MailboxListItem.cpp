/*
 * Shows one mailbox message in a recycled row and lets a long text unfold. SetData stores the
 * message and starts a sequence that sets the texts and, once per message, measures whether the
 * body overflows. The result is kept in the shared message, where the list reads the row's height.
 * A tap either passes the message on or flips its unfolded state and has the list reload.
 */
#include "game/social/mailbox/MailboxListItem.h"

#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/social/mailbox/NewsPicture.h"

namespace game {
namespace {

/// A body may stick out of its area by this many units before the row can unfold.
constexpr float kOverflowTolerance = 7;

} // namespace

REGISTER_COMPONENT(MailboxListItem)

void MailboxListItem::SetData(std::shared_ptr<InboxMessage> message, Callback<const InboxMessage&> onPress,
                              Callback<> onExpand)
{
    mInboxMessage = std::move(message);
    mPressCallback = std::move(onPress);
    mExpandSizeCallback = std::move(onExpand);
    Object().SetLocalScale(Vec3(1));
    if (mInboxMessage)
        mHeroImage->Show(mInboxMessage->imageURL);
    ShowExpandButton();
    StartShowingTexts();
}

void MailboxListItem::StartShowingTexts()
{
    // Both SetData and OnEnable lead here. Stopping the earlier run keeps one that still waits for
    // its frame from going on beside the new one.
    StopAllSequences();
    if (mInboxMessage)
        StartSequence(ShowTexts());
}

Sequence MailboxListItem::ShowTexts()
{
    InboxMessage& message = *mInboxMessage;
    mBodyText->SetText(message.bodyText);
    // Cleared so that a reused row does not show the last message's header during the wait. The
    // body is set at once because its text is what gets measured.
    mHeaderText->SetText("");
    mSeeMoreText->SetText("");
    if (!message.expandSizeChecked) {
        // The layout has to settle first.
        co_await NextFrame();
        MeasureExpansion();
    }

    mTimestampText->SetText(LocalizeExtentions::ToShortDateCultureString(message.lastUpDateTime));
    mHeaderText->SetText(message.headerText);
    const bool hasMore = HasDetails() || message.canExpandText;
    if (hasMore)
        mSeeMoreText->SetKey(message.isTextExpanded ? "NewsSeeLess" : "NewsSeeMore");
    mButton->SetInteractable(hasMore);
}

void MailboxListItem::ShowExpandButton()
{
    mExpandButton->Object().SetActive(mInboxMessage && mPressCallback && !mInboxMessage->moreInfoURL.empty());
}

void MailboxListItem::MeasureExpansion()
{
    InboxMessage& message = *mInboxMessage;
    // Taken once per row object and then reused for the later messages it shows.
    if (mOrignalTextExpandSize < 0)
        mOrignalTextExpandSize = RectTransform::Of(Object()).Height();
    const float overflow = mBodyText->PreferredHeight() - mBodyTextParent->Height();
    // With a row of 100, a body area of 60 and a text that needs 90, the overflow is 30 and the
    // unfolded row becomes 130. A text that needs 65 overflows by 5, within the tolerance, and the
    // row cannot unfold.
    if (!message.isTextExpanded && overflow > kOverflowTolerance) {
        message.expandedSize = mOrignalTextExpandSize + overflow;
        message.canExpandText = true;
    }
    message.expandSizeChecked = true;
}

void MailboxListItem::OnButtonPress()
{
    if (!mInboxMessage)
        return;
    // Details go first: a message that has them is opened even if its text could unfold as well.
    if (HasDetails()) {
        mPressCallback(*mInboxMessage);
    } else if (mInboxMessage->canExpandText) {
        mInboxMessage->isTextExpanded = !mInboxMessage->isTextExpanded;
        // The list reloads, which hands this row its callbacks anew.
        const Callback<> expand = mExpandSizeCallback;
        expand();
    }
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void MailboxListItem::OnExpandButton()
{
    Object().SetLocalScale(Vec3(1));
    if (mInboxMessage)
        mPressCallback(*mInboxMessage);
}

} // namespace game

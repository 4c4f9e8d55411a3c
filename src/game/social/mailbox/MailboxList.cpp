/*
 * Feeds the mailbox's recycling list, whose rows can differ in height because a long message may
 * be unfolded.
 */
#include "game/social/mailbox/MailboxList.h"

namespace game {

REGISTER_COMPONENT(MailboxList)

void MailboxList::Init(Callback<const InboxMessage&> onRowPress)
{
    mRowPressCallback = std::move(onRowPress);
    mCellHeight = PreferredHeight(mListItemTemplate->Object(), mScroller->Scroll().Viewport().Width());
    mScroller->SetSource(this);
}

void MailboxList::SetData(const std::vector<InboxMessage>& messages)
{
    mData.clear();
    // Each message gets a shared copy of its own, so that what a row notes in it is seen by
    // GetCellViewSize and by the next cell that shows it.
    for (const InboxMessage& message : messages)
        mData.push_back(std::make_shared<InboxMessage>(message));
    mScroller->Reload();
}

float MailboxList::GetCellViewSize(RecyclingList&, int dataIndex)
{
    const InboxMessage& message = *mData.at(dataIndex);
    // The row has written expandedSize by the time it lets the message unfold.
    return message.isTextExpanded ? message.expandedSize : mCellHeight;
}

void MailboxList::GetCellView(RecyclingList& list, int dataIndex)
{
    list.TakeCell(mListItemTemplate)
        .SetData(mData.at(dataIndex), mRowPressCallback, {&list, &RecyclingList::ReloadKeepingPosition});
}

} // namespace game

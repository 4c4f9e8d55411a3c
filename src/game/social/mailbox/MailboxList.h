/*
 * Declares the source behind the mailbox's recycling list. Init comes before SetData, as it
 * supplies the press callback and the folded height.
 */
#pragma once

#include "engine/ui/RecyclingList.h"
#include "game/social/mailbox/MailboxListItem.h"

namespace game {

class MailboxList final : public Component, public RecyclingListSource {
public:
    Ref<RecyclingList> mScroller;
    Ref<MailboxListItem> mListItemTemplate;

    void Init(Callback<const InboxMessage&> onRowPress);
    void SetData(const std::vector<InboxMessage>& messages);

    int GetNumberOfCells(RecyclingList&) override { return int(mData.size()); }
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    void GetCellView(RecyclingList& list, int dataIndex) override;

private:
    // Shared with the cell on show, which changes the unfolding state in place.
    std::vector<std::shared_ptr<InboxMessage>> mData;
    Callback<const InboxMessage&> mRowPressCallback;
    // The height of a folded row, measured by Init.
    float mCellHeight = 0;
};
BOOST_DESCRIBE_STRUCT(MailboxList, (Component), (mScroller, mListItemTemplate))

} // namespace game

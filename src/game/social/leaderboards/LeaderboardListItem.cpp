/*
 * Fills one leaderboard row with rank, wins, banner and a background that depends on the place,
 * and keeps a copy of the data for the press.
 */
#include "game/social/leaderboards/LeaderboardListItem.h"

#include "game/social/widgets/PlayerBannerController.h"

namespace game {

REGISTER_COMPONENT(LeaderboardListItem)

void LeaderboardListItem::SetData(const LeaderboardRow& row, Callback<const LeaderboardRow&> callback)
{
    mData = row;
    mPressCallback = std::move(callback);
    mRankText->SetText(std::to_string(row.rank));
    ShowRank(true);
    mFirstPlaceWinsText->SetText(std::to_string(row.totalWins));
    mPlayerBanner->Set(row.nickname, std::uint8_t(row.title), std::uint8_t(row.banner));
    placeBackground->SetSprite(PlaceSprite(row.rank));
}

void LeaderboardListItem::ShowRank(bool show)
{
    // With true the rank already set stays as it is. With false the dash overwrites text and
    // background, so the call has to follow SetData, which writes both again.
    mRankText->SetEnabled(true);
    if (show)
        return;
    mRankText->SetText("-");
    placeBackground->SetSprite(defaultPlaceSprite);
}

const Asset<Sprite>& LeaderboardListItem::PlaceSprite(int rank) const
{
    switch (rank) {
    case 1:
        return firstPlaceSprite;
    case 2:
        return secondPlaceSprite;
    case 3:
        return thirdPlaceSprite;
    default:
        return defaultPlaceSprite;
    }
}

} // namespace game

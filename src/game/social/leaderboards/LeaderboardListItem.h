/*
 * Declares a leaderboard row that serves both as a recycled list cell and as the separate row for
 * the player. SetData replaces everything the row shows, and a press hands the stored row to the
 * callback.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "protocol/records/Leaderboards.h"

namespace game {

class PlayerBannerController;

/// One row of a leaderboard.
class LeaderboardListItem final : public Component {
public:
    Ref<Text> mRankText;
    Ref<Text> mFirstPlaceWinsText;
    Ref<PlayerBannerController> mPlayerBanner;
    Ref<Image> placeBackground;
    Asset<Sprite> firstPlaceSprite;
    Asset<Sprite> secondPlaceSprite;
    Asset<Sprite> thirdPlaceSprite;
    // For each rank other than 1, 2 and 3, and for a row whose rank is a dash.
    Asset<Sprite> defaultPlaceSprite;

    void SetData(const LeaderboardRow& row, Callback<const LeaderboardRow&> callback);
    /// With false, a dash takes the rank's place.
    void ShowRank(bool show);
    void OnButtonPress() { mPressCallback(mData); }

private:
    const Asset<Sprite>& PlaceSprite(int rank) const;

    // A copy, so a press does not depend on the list's own rows staying in place.
    LeaderboardRow mData;
    Callback<const LeaderboardRow&> mPressCallback;
};
BOOST_DESCRIBE_STRUCT(LeaderboardListItem, (Component),
                      (mRankText, mFirstPlaceWinsText, mPlayerBanner, placeBackground, firstPlaceSprite,
                       secondPlaceSprite, thirdPlaceSprite, defaultPlaceSprite, OnButtonPress))

} // namespace game

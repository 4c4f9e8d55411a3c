/*
 * Fills one row from a score: the seat's network record supplies the name, banner and clothes,
 * while its number picks the colour and the award.
 */
#include "game/match/results/GameAwardsPlayerListItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/social/widgets/PlayerBannerController.h"
#include "game/ui/widgets/AppColors.h"

namespace game {
namespace {

struct Award {
    const char* title;
    const char* subtitle;
};
// Indexed by seat number minus one, so seat 3 gets "TAP HAPPY" whatever it did in the match;
// nothing here is measured.
constexpr std::array<Award, kSeatCount> kAwards{{{"POSH PLUSH", "Dressed to impress"},
                                                 {"VOCAL BEAN", "Used the most emojis/emotes"},
                                                 {"TAP HAPPY", "Tapped the screen the most"},
                                                 {"SHARP SHOOTER", "Best accuracy"}}};

} // namespace

REGISTER_COMPONENT(GameAwardsPlayerListItem)

void GameAwardsPlayerListItem::Init(const ScoreItem& aItem, bool aWinner)
{
    const NetworkPlayerInfo seat = ZRNetworkSceneManager::Instance()->GetPlayerInfoForPlayerNumber(aItem.mPlayerNumber);
    mFillBG->SetColor(AppColors::mPlayerColors.at(aItem.mPlayerNumber - 1));
    mClientId = seat.mClientId;
    mPlayer->Init(aItem.mPlayerNumber);
    mPlayer->DressPlayer(seat);
    mPlayerBanner->Set(seat.mName, seat.mTitle, seat.mBanner);
    mWinSection->SetActive(aWinner);
    mNonWinSection->SetActive(!aWinner);

    // Seat numbers start at 1; a number of 0 or one above `kSeatCount` makes `at` throw.
    const Award& award = kAwards.at(aItem.mPlayerNumber - 1);
    mAccoladeTitle->SetText(award.title);
    mAccoladeSubtitle->SetText(award.subtitle);
}

} // namespace game

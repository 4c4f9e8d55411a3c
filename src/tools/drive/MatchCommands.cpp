/*
 * Reports the running round and the results screen to a script, and plays by tapping at targets.
 * The two reports read the live game objects and answer false when there is no match or no open
 * screen, so a script can tell that apart from an empty one. Shooting repeats a cycle of choosing
 * a pixel, tapping it through `TapAt` and running frames, and looks at the scene anew for each
 * shot because targets may have moved.
 */
#include "engine/device/Display.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/match/PlayManager.h"
#include "game/match/results/GameResultsSceneController.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetSection.h"
#include "game/playfield/weapons/RayGun.h"
#include "game/playfield/weapons/WeaponDatabaseSO.h"
#include "tools/drive/Command.h"
#include "tools/drive/Pointer.h"

namespace tools {
namespace {

using game::PlayManager;
using game::ZRNetworkSceneManager;

/// The part of the screen in which a person shoots: clear of the HUD's buttons and of the seats.
constexpr Rect kGallery{{0.12f, 0.3f}, {0.76f, 0.55f}};
// Game frames run for this long after each tap, before the next target is chosen.
constexpr double kSecondsPerAim = 0.3;

// The null check has to come first. The local player must exist too, so a match that is still
// being set up does not count as play.
bool IsPlayOn()
{
    const Ref<PlayManager> match = PlayManager::Instance;
    return match && match->IsEnabled() && match->IsGameInProgress() && match->mPlayer;
}

// Joins two sources by player number: the session's record gives the name and the bot flag, the
// player object gives the score, magnets and the rest.
Value Describe(const game::Player& player)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    const game::NetworkPlayerInfo record = session->GetPlayerInfoForPlayerNumber(player.mPlayerNumber);
    Value seat = Value::Map();
    seat.Set("seat", int(player.mPlayerNumber));
    seat.Set("box", player.mPlrBoxPos);
    seat.Set("name", std::string(record.mName));
    seat.Set("bot", record.mIsBot);
    seat.Set("local", player.mPlayerNumber == session->mLocalPlayerNumber);
    seat.Set("score", player.mScore);
    seat.Set("magnets", int(player.mMagnets));
    seat.Set("ejected", player.mIsEjected);
    // A player without a weapon gets no "gun" key at all, so a reader must check for it.
    if (const auto weapon = player.mGun->CurrentWeapon())
        seat.Set("gun", std::string(NameOf(weapon->WeaponType)));
    return seat;
}

Value DescribeMatch(Driver&, Arguments&)
{
    // Only an unspawned or absent match answers false. One that is spawned but not under way is
    // still described, with "playing" false.
    const Ref<PlayManager> match = PlayManager::Instance;
    if (!match || !match->IsSpawned())
        return false;
    Value seats = Value::List();
    for (const Ref<game::Player>& player : match->mPlayers)
        seats.Append(Describe(*player));

    Value state = Value::Map();
    // The stored number starts at 0, which is given as round 1.
    state.Set("round", match->GameAreaDx + 1);
    state.Set("playing", IsPlayOn());
    state.Set("timeLeft", int(match->timeLeftCounter.Get()));
    state.Set("seats", std::move(seats));
    return state;
}

/// The scores as the open results screen shows them once its steals are over, in the order of its rows, and the
/// scores and magnets that the round counted before them.
Value DescribeResults(Driver& driver, Arguments&)
{
    // The controller can exist while its screen is closed, so the screen's own state decides
    // whether results are open.
    const auto results = driver.GetWorld().FindComponent<game::GameResultsSceneController>();
    if (!results || !results->mScreen->IsActive())
        return false;
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    const std::span<const game::ScoreItem> scores = results->ScoresAfterSteals();
    const std::span<const game::ScoreItem> counted = results->ScoresBeforeSteals();
    Value seats = Value::List();
    // One row number indexes both lists, so they must have the same length and the same order of
    // players. A row with "counted" 1200 and "score" 900 ended 300 lower after the steals.
    for (std::size_t row = 0; row < scores.size(); ++row) {
        const game::ScoreItem& score = scores[row];
        Value seat = Value::Map();
        seat.Set("seat", int(score.mPlayerNumber));
        seat.Set("name", std::string(session->GetPlayerInfoForPlayerNumber(score.mPlayerNumber).mName));
        seat.Set("score", int(score.mScore));
        seat.Set("counted", int(counted[row].mScore));
        seat.Set("magnets", int(counted[row].mMagnets));
        // The place comes from the scores after the steals, not from the counted ones.
        seat.Set("place", int(game::ScoreItem::GetMyPlacement(scores, score.mPlayerNumber)));
        seats.Append(std::move(seat));
    }
    Value state = Value::Map();
    state.Set("final", results->IsFinalRound());
    state.Set("seats", std::move(seats));
    return state;
}

/// The pixel of some part of a target that is worth points.
std::optional<Vec2> PickAim()
{
    std::vector<Vec2> pixels;
    for (const Ref<game::TargetSection>& section : World::Current().FindComponents<game::TargetSection>()) {
        const Ref<Collider> collider = section->GetComponent<Collider>();
        // A section without an enabled collider is passed over, as is one with a negative value. A
        // value of 0 still qualifies.
        if (!collider || !collider->IsEnabled() || section->AtkVal < 0)
            continue;
        // The collider's centre is local to its section, so it goes to world space first and then
        // to fractions of the view, which is what `kGallery` is given in. That spans x 0.12 to
        // 0.88 and y 0.3 to 0.85, so a spot at (0.5, 0.2) is dropped.
        const Vec2 spot = Camera::Main()->WorldToViewport(section->Object().TransformPoint(collider->Center()));
        if (kGallery.Contains(spot))
            pixels.push_back(spot * Display::Get().Size());
    }
    // Picks at random among the candidates, so repeated shots spread over the targets. Empty when
    // none qualifies.
    return pixels.empty() ? std::nullopt : std::optional(Random::Shared().Pick(pixels));
}

Value Shoot(Driver& driver, Arguments& arguments)
{
    // The limit is on `Time::Real` and is tested only between shots, so the last shot may run a
    // little past it. Zero seconds fires none.
    const double end = Time::Real() + arguments.Number();
    while (IsPlayOn() && Time::Real() < end) {
        // With nothing to aim at, it taps the middle of the gallery, (0.5, 0.575) of the window,
        // and keeps its rhythm until a target turns up.
        TapAt(driver, PickAim().value_or(kGallery.Center() * Display::Get().Size()));
        driver.RunFor(kSecondsPerAim);
    }
    return {};
}

const CommandSet kCommands{
    {"match", "gives the round, the time left and the seats; false outside a match", &DescribeMatch},
    {"results",
     "gives the scores that the open results screen ends on, their places, and the scores and magnets "
     "that the round counted; false if none is open",
     &DescribeResults},
    {"shoot", "SECONDS: taps at targets for that long, or until the round ends", &Shoot},
};

} // namespace
} // namespace tools

/*
 * Lets the test driver interfere with a match and inspect it. The commands act on global managers
 * at once and wait for nothing, so whatever they touch must be loaded before they are called;
 * `allow-idling` and `log-to-console` only change settings. Arguments are read in the order that
 * the help text lists, and names are turned into enum values. `stat` and `medal` return an answer,
 * while the others return an empty value.
 */
#include "engine/ui/Image.h"
#include "game/app/BF_Logger.h"
#include "game/app/PrefManager.h"
#include "game/match/PlayManager.h"
#include "game/match/hud/PlacementSprite.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/services/NetworkEffectManager.h"
#include "game/online/services/NetworkRandomPowerupManager.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetManager.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

Value AwardPowerup(tools::Driver&, tools::Arguments& arguments)
{
    // A statement of its own keeps NAME ahead of SEAT; within one call the two reads could happen
    // in either order.
    const auto powerup = FromValue<BFM_Enums::Powerup>(arguments.Word());
    NetworkRandomPowerupManager::Instance()->DebugAwardPowerup(std::uint8_t(powerup), std::uint8_t(arguments.Number()));
    return {};
}

Value SetTimeLeft(tools::Driver&, tools::Arguments& arguments)
{
    // The value is narrowed to 8 bits, so SECONDS has to lie between 0 and 255.
    PlayManager::Instance->timeLeftCounter.Set(std::uint8_t(arguments.Number()));
    return {};
}

Value ClaimEject(tools::Driver&, tools::Arguments& arguments)
{
    NetworkEffectManager::Instance()->PlayEffectNetworked(NetworkEffectManager::kEjectEffect, Vec3(0),
                                                          std::uint8_t(arguments.Number()));
    return {};
}

Value HoldBots(tools::Driver&, tools::Arguments& arguments)
{
    // Any word other than `on` lifts the block again.
    BotGPT::Instance->BlockAIActions = arguments.Word() == "on";
    return {};
}

Value StopWaves(tools::Driver&, tools::Arguments&)
{
    PlayManager::Instance->DynamicTargets.TrgVer = 0;
    TargetManager::Instance->ClearAllTargets();
    return {};
}

Value PutUp(tools::Driver&, tools::Arguments& arguments)
{
    TargetManager& registry = *TargetManager::Instance;
    const Ref<SceneObject> original = registry.TemplateOf(FromValue<Targets>(arguments.Word()));
    // Braces make C++ evaluate the three reads from left to right, so they fill X, Y and Z in that
    // order; the arguments of an ordinary call would have no fixed order.
    const Vec3 position{arguments.Number(), arguments.Number(), arguments.Number()};
    registry.AddTarget(Instantiate(original.Get(), position, kNoRotation));
    return {};
}

Value AllowIdling(tools::Driver&, tools::Arguments&)
{
    PrefManager::SetBool(PrefManager::pref_allowDebug, true);
    PrefManager::SetDeviceBool(PrefManager::pref_debugDisableInactivity, true);
    return {};
}

Value LogToConsole(tools::Driver&, tools::Arguments&)
{
    BF_Logger::EnableConsoleLogging(true);
    return {};
}

Value Stat(tools::Driver&, tools::Arguments& arguments)
{
    const auto stat = FromValue<BFM_Enums::Stat>(arguments.Word());
    return StatsController::GetStat(stat, std::uint8_t(arguments.Number()));
}

Value Medal(tools::Driver& driver, tools::Arguments& arguments)
{
    // SEAT 2 reads the object `Result2`, which has to exist by then.
    const Ref<SceneObject> row = driver.GetWorld().Find("Result" + arguments.Word());
    // The place is worked out backwards, by comparing the sprite on show with the one for each
    // place in turn. If none matches, the answer is `false` and not a number.
    for (int place = 1; place <= kSeatCount; ++place) {
        if (row->FindDescendant("Medal")->GetComponent<Image>()->GetSprite() == PlacementSprite(place))
            return place;
    }
    return false;
}

/// Swaps the local plush with whoever stands in that booth, counted from the left, so that a picture may show it
/// from behind in each.
Value Sit(tools::Driver&, tools::Arguments& arguments)
{
    const PlayManager& match = *PlayManager::Instance;
    std::vector<Ref<Player>> booths;
    for (int number = 1; number <= kSeatCount; ++number)
        booths.push_back(match.GetPlayerByNumber(std::uint8_t(number)));
    // The seats were gathered by player number, which need not follow their positions, so sorting
    // by x puts the smallest x first as the leftmost booth.
    std::ranges::sort(booths, {}, [](const Ref<Player>& seat) { return seat->Object().Position().x; });
    // BOOTH 1 becomes index 0. For 5, or for 0, which wraps round to a huge index, `at` throws and
    // nobody is moved.
    SceneObject& there = booths.at(std::size_t(arguments.Number()) - 1)->Object();
    SceneObject& own = match.mPlayer->Object();
    // Saved before the first move overwrites it. If the booth is the local player's own, both
    // moves put it back where it stood.
    const Vec3 ownPosition = own.Position();
    own.SetPosition(there.Position());
    there.SetPosition(ownPosition);
    return {};
}

const tools::CommandSet kCommands{
    {"sit", "BOOTH: swaps the local plush with whoever stands in that booth, 1 to 4 from the left", &Sit},
    {"powerup", "NAME SEAT: on the host, awards that power-up", &AwardPowerup},
    {"time-left", "SECONDS: on the host, sets the round's clock", &SetTimeLeft},
    {"claim-eject", "BOX: ejects whoever stands there, with or without the right to", &ClaimEject},
    {"hold-bots", "on|off: on the host, keeps the bots from shooting", &HoldBots},
    {"stop-waves", ": empties the gallery for this round", &StopWaves},
    {"put-up", "TYPE X Y Z: stands a target there, on this peer alone", &PutUp},
    {"allow-idling", ": sets the debug switch that spares an idle client", &AllowIdling},
    {"log-to-console", ": lets the game's own log reach standard error and `errors`", &LogToConsole},
    {"stat", "NAME SEAT: that counter, as this peer has it", &Stat},
    {"medal", "SEAT: the place that the results show for it", &Medal},
};

} // namespace
} // namespace game

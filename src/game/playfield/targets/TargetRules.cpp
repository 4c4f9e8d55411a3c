/*
 * Holds the fixed rules that depend on a target's kind, a streak or a slot: which sounds play,
 * which statistics count, how points are multiplied and where spawned children stand. The
 * functions change no state, so equal inputs give equal results. Kinds or streaks without an entry
 * of their own fall to a default rather than an error.
 */
#include "game/playfield/targets/TargetRules.h"

#include "game/app/SoundNames.h"

namespace game {
namespace {

using Kind = BFM_Enums::ObstalceType;
using Stat = BFM_Enums::Stat;

// Built during static initialisation, so code that runs in another source file's static
// initialisers must not rely on it yet.
const std::map<Kind, KindSounds> kSounds = {
    {Kind::Zombie, {sounds::target_hit_squish, sounds::target_death_zombie}},
    {Kind::BigZombie, {sounds::target_hit_squish, sounds::target_death_zombie_bouncy}},
    {Kind::Ghost, {sounds::target_hit_squish, sounds::target_death_ghost}},
    {Kind::Bird, {sounds::target_hit_squish, sounds::target_death_bird}},
    {Kind::PropStone, {sounds::target_hit_stone, sounds::target_death_prop_stone}},
    {Kind::PropBone, {sounds::target_hit_bone, ""}},
    {Kind::PropWood, {sounds::target_hit_wood, sounds::target_death_prop_wood}},
    {Kind::PropMetal, {sounds::target_hit_metal, sounds::target_death_prop_metal}},
    {Kind::PropGlass, {sounds::target_hit_glass, ""}},
    {Kind::PropSquish, {sounds::target_hit_squish, ""}},
    {Kind::Duck, {sounds::target_hit_squish, sounds::target_death_duck}},
    {Kind::Fox, {sounds::target_hit_squish, sounds::target_death_fox}},
    {Kind::Rabbit, {sounds::target_hit_squish, sounds::target_death_rabbit}},
    {Kind::Owl, {sounds::target_hit_squish, sounds::target_death_owl}},
    {Kind::Bear, {sounds::target_hit_squish, sounds::target_death_bear}},
    {Kind::Fish, {sounds::target_hit_squish, sounds::target_death_fish}},
    {Kind::BottleA, {sounds::target_hit_glass, sounds::target_death_bottle}},
    {Kind::Shield, {sounds::target_hit_shield, ""}},
    {Kind::Explosive, {sounds::target_hit_wood, sounds::target_death_prop_explosive}},
    {Kind::Zombina, {sounds::target_hit_squish, sounds::target_death_zombina}},
    {Kind::ElderZomb, {sounds::target_hit_squish, sounds::target_death_zombie_elder}},
    {Kind::Werwelf, {sounds::target_hit_squish, sounds::target_death_werwelf}},
    {Kind::GoldenEgg, {sounds::target_hit_bone, sounds::target_death_egg_golden}},
    {Kind::PutridEgg, {sounds::target_hit_bone, sounds::target_death_egg_putrid}},
    {Kind::ArcticFish, {sounds::target_hit_squish, sounds::target_death_fish}},
    {Kind::Penguin, {sounds::target_hit_squish, sounds::target_death_penguin}},
    {Kind::Spider, {sounds::target_hit_squish, sounds::target_death_spider}},
    {Kind::Outlaw, {sounds::target_special_bartender_hit, ""}},
    {Kind::Whaley, {sounds::target_special_whaley_hit, ""}},
    {Kind::Skeleton, {sounds::target_hit_bone, sounds::target_death_skeleton}},
    {Kind::SpiderAbsent, {sounds::target_hit_squish, sounds::target_death_spider_orange}},
    {Kind::SpiderAngry, {sounds::target_hit_squish, sounds::target_death_spider_red}},
    {Kind::SpiderSilly, {sounds::target_hit_squish, sounds::target_death_spider_purple}},
};

} // namespace

// A kind missing from the table gets two empty views. A new kind therefore stays silent until it
// has a row above.
KindSounds SoundsOf(Kind kind)
{
    const auto found = kSounds.find(kind);
    return found == kSounds.end() ? KindSounds{} : found->second;
}

std::string_view StrikeSoundOf(Kind kind)
{
    switch (kind) {
    case Kind::BottleA:
        return sounds::target_hit_glass;
    case Kind::ElderZomb:
        return sounds::player_hit_chomp_elder;
    case Kind::Spider:
        return sounds::player_shot_powerup_6_slime;
    default:
        return sounds::player_hit_chomp;
    }
}

// The result is a list because one hit can count twice: a Whaley raises its own statistic and the
// general fish one. The four spider kinds share a single statistic.
std::vector<Stat> HitStatsOf(Kind kind)
{
    switch (kind) {
    case Kind::Rabbit:
        return {Stat::BunnyHits};
    case Kind::ElderZomb:
        return {Stat::GrampsHit};
    case Kind::Spider:
    case Kind::SpiderAbsent:
    case Kind::SpiderAngry:
    case Kind::SpiderSilly:
        return {Stat::StickySquadsHit};
    case Kind::Outlaw:
        return {Stat::BartendersHit};
    case Kind::Whaley:
        return {Stat::WhaleysHit, Stat::FishHits};
    case Kind::Fish:
    case Kind::ArcticFish:
        return {Stat::FishHits};
    default:
        return {};
    }
}

// ElderZomb has its own statistic and does not add to ZombiesDestroyed.
std::optional<Stat> KillStatOf(Kind kind)
{
    switch (kind) {
    case Kind::Zombie:
    case Kind::BigZombie:
    case Kind::Zombina:
        return Stat::ZombiesDestroyed;
    case Kind::Duck:
        return Stat::DucksDestroyed;
    case Kind::ElderZomb:
        return Stat::GrampsKilled;
    default:
        return std::nullopt;
    }
}

// Only the exact values match, so a streak that grows by one scores each mark once: 4 gives
// nothing, 5 gives X5Multiplier, 6 gives nothing again. A streak raised in larger steps could jump
// over a mark.
std::optional<Stat> StreakStatOf(int hotStreak)
{
    switch (hotStreak) {
    case 5:
        return Stat::X5Multiplier;
    case 10:
        return Stat::X10Multiplier;
    case 25:
        return Stat::X25Multiplier;
    default:
        return std::nullopt;
    }
}

int MultipliedValue(int points, float multiplier)
{
    // The points are counted in fives, rounded up, and scaled back: 25 points at 1.5 make 37.5,
    // which is 7.5 fives, so 8 fives and 40 points. At a multiplier of exactly 1, 23 points stay
    // 23, without rounding.
    return multiplier > 1 ? int(std::ceil(multiplier * float(points) / 5)) * 5 : points;
}

Vec3 ChildSlotOffset(int slot, Vec2 spacing)
{
    if (slot == 0)
        return {};
    // The division is between integers, so slots 1 and 2 are in row 1 and slot 3 begins row 2. The
    // row scales both axes, which widens the grid as it descends. With a spacing of (2, 1), slot 1
    // is at (-2, -1), slot 2 at (2, -1) and slot 4 at (4, -2).
    const float row = float(slot / 3 + 1);
    return {(slot % 2 == 0 ? row : -row) * spacing.x, -row * spacing.y, 0};
}

} // namespace game

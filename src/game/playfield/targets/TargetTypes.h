/*
 * Names the kinds of target and the traits that targets, their sections and path nodes are given.
 * The enumerations hold no logic, and their Boost.Describe lists make names and values available
 * to generic code. The order of `Targets` matters, because its values serve as template indices.
 * An enumerator and its entry in the describe list have to be changed together, since nothing
 * derives one from the other.
 */
#pragma once

#include "game/Prelude.h"
#include "game/match/TrgAtkType.h"

namespace game {

/// What can be made by number: the index of a template in `TargetManager`.
enum class Targets {
    // Without explicit values the entries count up from 0. An entry put in the middle shifts all
    // later ones, so the templates in `TargetManager` would have to move with them. This one, 0,
    // is also what a `TargetSet` makes when its `TrgTyp` is left alone.
    Zombie_Basic,
    Zombie_Basic_Shield,
    Zombie_Bouncy,
    Zombie_Boss,
    Zombie_Breakable,
    Zombie_Breakable_Shield,
    Raven,
    Raven_Baby,
    Ghost,
    Owl,
    Bunny,
    Fox,
    Crow,
    Squirrel,
    Duck,
    Bear,
    Fish,
    Bottle_A,
    Shield,
    Explosive,
    Zombina,
    ElderZomb,
    Werwelf,
    Zombie_Giant_Bouncy,
    ElderZomb_Arm,
    // Index 25, counted from `Zombie_Basic` at 0.
    PowerupBox,
    Whaley,
    Zombie_Eskimo,
    Arctic_Fish,
    Zombie_Arctic_Girl,
    Penguin,
    // Takes up index 31 like any other entry. Taking it out would move `Spider_Absent` from 32 to
    // 31, and everything below it as well.
    Null_Target,
    Spider_Absent,
    Spider_Angry,
    Spider_Silly,
    Rat,
    Outlaw,
    PuSkelly,
    GoldEgg4Whale,
    UFO,
    Zombie_Temple,
    Zombie_Archeologist,
    // Holds index 42, which keeps `Asteroids` at 43.
    PLACEHOLDER,
    Asteroids,
    GoldenStar,
    AsteroidsGreen,
    AsteroidsPurple,
    AsteroidsRed,
    PlanetCactus,
    PlanetGalaxy,
    PlanetIce,
    PlanetLava,
    PlanetPoison,
    // The last index is 53, so a template list that covers every entry has 54 elements. A new kind
    // added after this one leaves the existing numbers as they are.
    PlanetSaturn
};
// Too long for the list form.
// clang-format off
BOOST_DESCRIBE_ENUM_BEGIN(Targets)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Basic)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Basic_Shield)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Bouncy)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Boss)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Breakable)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Breakable_Shield)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Raven)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Raven_Baby)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Ghost)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Owl)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Bunny)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Fox)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Crow)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Squirrel)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Duck)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Bear)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Fish)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Bottle_A)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Shield)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Explosive)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombina)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, ElderZomb)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Werwelf)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Giant_Bouncy)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, ElderZomb_Arm)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, PowerupBox)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Whaley)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Eskimo)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Arctic_Fish)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Arctic_Girl)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Penguin)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Null_Target)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Spider_Absent)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Spider_Angry)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Spider_Silly)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Rat)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Outlaw)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, PuSkelly)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, GoldEgg4Whale)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, UFO)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Temple)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Zombie_Archeologist)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, PLACEHOLDER)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, Asteroids)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, GoldenStar)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, AsteroidsGreen)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, AsteroidsPurple)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, AsteroidsRed)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, PlanetCactus)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, PlanetGalaxy)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, PlanetIce)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, PlanetLava)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, PlanetPoison)
    BOOST_DESCRIBE_ENUM_ENTRY(Targets, PlanetSaturn)
BOOST_DESCRIBE_ENUM_END(Targets)
// clang-format on

enum class Targets_Specialty { Egg_Golden, Egg_Putrid };

/// A target's behaviour family. Only `Indy` (a runner), `MultiSpawn`, `Child` and `YoYo` differ from the rest.
enum class TrgSetTypes { Single, Progression, Boss, Indy, MultiSpawn, Child, PwrUp, YoYo, Attack };
// An enumerator missing from this list still compiles, but code that goes through the description
// cannot find it by name. `Single` is also the answer of `TargetSection::GetTargetType` when the
// section has no main target.
BOOST_DESCRIBE_ENUM(TrgSetTypes, Single, Progression, Boss, Indy, MultiSpawn, Child, PwrUp, YoYo, Attack)

/// What a target does to whoever hits it.
enum class TrgHitType { None, HitAndEject };
// `None` comes first and so is 0, the value that a value-initialised `TrgHitType` has.
BOOST_DESCRIBE_ENUM(TrgHitType, None, HitAndEject)

/// A section's hit zone. `Head` is the bullseye.
enum class TargetArea { All, Head, Body, Arm, Leg };
// `All` is the area of a section whose content sets none, as `TargetSection::Area` starts with it.
BOOST_DESCRIBE_ENUM(TargetArea, All, Head, Body, Arm, Leg)

enum class NodeEffects { None, Smoke, Portal_Grn, Expl_Frost };
// The description has to stand in the enumeration's own namespace, where Boost.Describe finds it
// by argument-dependent lookup.
BOOST_DESCRIBE_ENUM(NodeEffects, None, Smoke, Portal_Grn, Expl_Frost)

} // namespace game

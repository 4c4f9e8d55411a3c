/*
 * Holds the shared enumerations, scoped inside a struct, together with the Boost.Describe lists
 * that let generic code walk their entries and names. Unless an entry states a number, its value
 * is its position counted from 0, so inserting or reordering entries renumbers those behind. Each
 * enumeration is written twice, once as the type and once in its describe list, and both must be
 * edited together. Where an enumeration ends in a count, a new entry goes just before that count.
 */
#pragma once

#include <boost/describe.hpp>

namespace protocol {

/// The enumerations that the whole game shares. Their numbers are stored and sent, so entries are only ever appended.
struct BFM_Enums {
    // A higher number means more detail, from FATAL at 0 to DEBUG at 4, so levels can be compared
    // by number.
    enum class LogLevel { FATAL, WARNING, INFO, APPTRACE, DEBUG };
    // The macro can't see the enumerators for itself. One that is left out of this list still
    // compiles, but reflection doesn't find it.
    BOOST_DESCRIBE_NESTED_ENUM(LogLevel, FATAL, WARNING, INFO, APPTRACE, DEBUG)

    /// Selects the error screen.
    enum class ErrorDisplayType {
        // This is 0, so a zeroed value selects this entry and not UnknownError, which is 1.
        TestError,
        UnknownError,
        RestError,
        AssetBundleError,
        CoreDataError,
        PrecacheAssetBundleError,
        NotConnectedError,
        MaintWindow
    };
    BOOST_DESCRIBE_NESTED_ENUM(ErrorDisplayType, TestError, UnknownError, RestError, AssetBundleError, CoreDataError,
                               PrecacheAssetBundleError, NotConnectedError, MaintWindow)

    enum class QualityType { Low, High };
    BOOST_DESCRIBE_NESTED_ENUM(QualityType, Low, High)

    /// What of the menu scene moves aside while a modal menu is up.
    enum class MenuPanelMovement { MENU_NO_MOVEMENT, MENU_N_TOPBAR, MENU_ONLY, TOPBAR_ONLY };
    BOOST_DESCRIBE_NESTED_ENUM(MenuPanelMovement, MENU_NO_MOVEMENT, MENU_N_TOPBAR, MENU_ONLY, TOPBAR_ONLY)

    enum class ExciterInstruction {
        // The entries run from 0 for SetText to 5 for ImageSprite.
        SetText,
        EnableGameObject,
        ParticleEmissionRate,
        SpriteRendererSprite,
        SetAnimationTrigger,
        ImageSprite
    };
    BOOST_DESCRIBE_NESTED_ENUM(ExciterInstruction, SetText, EnableGameObject, ParticleEmissionRate,
                               SpriteRendererSprite, SetAnimationTrigger, ImageSprite)

    enum class NicknameStatus { PLAYER_CHANGE_FOR_FREE, PLAYER_CHANGE_FOR_COST, NICKNAME_NOT_CHANGEABLE };
    BOOST_DESCRIBE_NESTED_ENUM(NicknameStatus, PLAYER_CHANGE_FOR_FREE, PLAYER_CHANGE_FOR_COST, NICKNAME_NOT_CHANGEABLE)

    enum class NotificationType { NEWS };
    BOOST_DESCRIBE_NESTED_ENUM(NotificationType, NEWS)

    /// The maker's games, which share one e-mail account.
    enum class GameID { None, Tumblewick, Puddlejump, Marblewood };
    BOOST_DESCRIBE_NESTED_ENUM(GameID, None, Tumblewick, Puddlejump, Marblewood)

    enum class ProductType {
        // Zero means no product type. The last entry, NICKNAME, is 9.
        NONE,
        CURRENCY,
        AWARD,
        COSMETIC,
        BOOST,
        UPGRADE,
        PERMANENT,
        SALE_BUNDLE,
        SEASON_PASS,
        NICKNAME
    };
    BOOST_DESCRIBE_NESTED_ENUM(ProductType, NONE, CURRENCY, AWARD, COSMETIC, BOOST, UPGRADE, PERMANENT, SALE_BUNDLE,
                               SEASON_PASS, NICKNAME)

    enum class CurrencyType { Soft = 1, Hard = 2, IAP = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(CurrencyType, Soft, Hard, IAP)

    enum class AD_TYPE { RewardSC = 0, Interstitial = 1, ShareMultiplier = 2, Unknown = 100 };
    BOOST_DESCRIBE_NESTED_ENUM(AD_TYPE, RewardSC, Interstitial, ShareMultiplier, Unknown)

    enum class CosmeticType { Skin, Outfit, Emoji, Emote, Banner, Title, Portal, Blaster, NUM_TYPES };
    // The count is described as well, so a loop over the described entries meets NUM_TYPES and has
    // to skip it.
    BOOST_DESCRIBE_NESTED_ENUM(CosmeticType, Skin, Outfit, Emoji, Emote, Banner, Title, Portal, Blaster, NUM_TYPES)

    enum class CosmeticRarity { Common, Rare, Epic, Legendary, NUM_TYPES };
    BOOST_DESCRIBE_NESTED_ENUM(CosmeticRarity, Common, Rare, Epic, Legendary, NUM_TYPES)

    /// The parts of the plush's rig that a worn item can hide.
    enum class PlayerHideFlag {
        // The values are positions from 0 to 25 and not masks. Combining PlayerEars (2) with
        // PlayerEar_R (3) by a bitwise or gives 3 and loses the first. A set needs one bit per
        // position, such as 1 << 3, and all 26 fit in 32 bits.
        PlayerBody,
        PlayerBodyExtras,
        PlayerEars,
        PlayerEar_R,
        PlayerEar_L,
        PlayerHeadTop,
        PlayerEyes,
        PlayerFace,
        PlayerArms,
        PlayerArm_R,
        PlayerArm_L,
        PlayerHand_R,
        PlayerHand_L,
        PlayerLegs,
        PlayerLeg_R,
        PlayerLeg_L,
        PlayerFoot_R,
        PlayerFoot_L,
        PlayerSpine,
        PlayerTail,
        PlayerTag,
        PlayerMisc,
        PlayerForehead,
        // The single eyes and the pair of feet come last, far from PlayerEyes at 6, so related
        // parts can't be found by a range of numbers.
        PlayerEye_R,
        PlayerEye_L,
        PlayerFeet
    };
    BOOST_DESCRIBE_NESTED_ENUM(PlayerHideFlag, PlayerBody, PlayerBodyExtras, PlayerEars, PlayerEar_R, PlayerEar_L,
                               PlayerHeadTop, PlayerEyes, PlayerFace, PlayerArms, PlayerArm_R, PlayerArm_L,
                               PlayerHand_R, PlayerHand_L, PlayerLegs, PlayerLeg_R, PlayerLeg_L, PlayerFoot_R,
                               PlayerFoot_L, PlayerSpine, PlayerTail, PlayerTag, PlayerMisc, PlayerForehead,
                               PlayerEye_R, PlayerEye_L, PlayerFeet)

    enum class WeaponType { Default, BigShot, IceRay, Uzi, PierceShot, IonCannon, FlameThrower, Ejector, NUM_TYPES };
    BOOST_DESCRIBE_NESTED_ENUM(WeaponType, Default, BigShot, IceRay, Uzi, PierceShot, IonCannon, FlameThrower, Ejector,
                               NUM_TYPES)

    enum class Powerup {
        // The numbers differ from WeaponType's, and by no fixed step: the Uzi is 2 here and 3
        // there, while the flame thrower is 7 here and 6 there. Convert by name, never by a cast.
        WeaponBigShot,
        WeaponIceRay,
        WeaponUzi,
        WeaponPierceShot,
        IonCannon,
        SlimeScreen,
        Magnet,
        FlameThrower,
        EjectPlayer
    };
    BOOST_DESCRIBE_NESTED_ENUM(Powerup, WeaponBigShot, WeaponIceRay, WeaponUzi, WeaponPierceShot, IonCannon,
                               SlimeScreen, Magnet, FlameThrower, EjectPlayer)

    enum class TargetBreakEffect { None, RandomPowerup };
    BOOST_DESCRIBE_NESTED_ENUM(TargetBreakEffect, None, RandomPowerup)

    /// The kind of a target or prop, which picks its sounds and the statistics it counts.
    enum class ObstalceType {
        Zombie,
        BigZombie,
        Ghost,
        Bird,
        // The props are contiguous from here, 4, to PropSquish, 9. A prop appended at the end
        // would fall outside that range.
        PropStone,
        PropBone,
        PropWood,
        PropMetal,
        PropGlass,
        PropSquish,
        PwrupBox,
        // The empty kind is 11 and not 0. A zeroed value is a Zombie, so set Null explicitly.
        Null,
        Duck,
        Fox,
        Rabbit,
        Owl,
        Bear,
        Fish,
        BottleA,
        Shield,
        Explosive,
        Zombina,
        ElderZomb,
        Werwelf,
        GoldenEgg,
        PutridEgg,
        ArcticFish,
        Penguin,
        Spider,
        Outlaw,
        Whaley,
        Skeleton,
        // The other spiders are 32 to 34 while Spider is 28, with Outlaw, Whaley and Skeleton in
        // between.
        SpiderAbsent,
        SpiderAngry,
        SpiderSilly
    };
    BOOST_DESCRIBE_NESTED_ENUM(ObstalceType, Zombie, BigZombie, Ghost, Bird, PropStone, PropBone, PropWood, PropMetal,
                               PropGlass, PropSquish, PwrupBox, Null, Duck, Fox, Rabbit, Owl, Bear, Fish, BottleA,
                               Shield, Explosive, Zombina, ElderZomb, Werwelf, GoldenEgg, PutridEgg, ArcticFish,
                               Penguin, Spider, Outlaw, Whaley, Skeleton, SpiderAbsent, SpiderAngry, SpiderSilly)

    /// A seat's counters in a match. The match report carries the first nineteen.
    enum class Stat {
        BullseyesHit,
        PowerupsObtained,
        EnemiesDestroyed,
        PropsDestroyed,
        MagnetsObtained,
        EmojisUsed,
        EmotesUsed,
        // The multipliers are not in order of size: X10 is 7, X25 is 8 and X5 is 9.
        X10Multiplier,
        X25Multiplier,
        X5Multiplier,
        WhaleysHit,
        GrampsHit,
        DucksDestroyed,
        IonCannonsUsed,
        ZombiesDestroyed,
        GoldEggsDestroyed,
        BartendersHit,
        PlayersEjected,
        // This is 18 and so the nineteenth counter, the last that the match report carries.
        StickySquadsHit,
        // From here on, at 19, the counters stay out of the match report.
        Accuracy,
        ProjectilesFired,
        ExplosivesDestroyed,
        PropsHit,
        HighestHotstreak,
        EndingScoreIsZero,
        BigShotsFired,
        TimesEjected,
        GrampsKilled,
        HasNoDefaultEquipment,
        SaloonPrizesDropped,
        BunnyHits,
        FishHits,
        NoBunnyHits,
        // The count of counters, 33, which sizes an array indexed by Stat.
        NUM_STATS
    };
    BOOST_DESCRIBE_NESTED_ENUM(Stat, BullseyesHit, PowerupsObtained, EnemiesDestroyed, PropsDestroyed, MagnetsObtained,
                               EmojisUsed, EmotesUsed, X10Multiplier, X25Multiplier, X5Multiplier, WhaleysHit,
                               GrampsHit, DucksDestroyed, IonCannonsUsed, ZombiesDestroyed, GoldEggsDestroyed,
                               BartendersHit, PlayersEjected, StickySquadsHit, Accuracy, ProjectilesFired,
                               ExplosivesDestroyed, PropsHit, HighestHotstreak, EndingScoreIsZero, BigShotsFired,
                               TimesEjected, GrampsKilled, HasNoDefaultEquipment, SaloonPrizesDropped, BunnyHits,
                               FishHits, NoBunnyHits, NUM_STATS)

    enum class CompareMethod { Highest, Lowest };
    BOOST_DESCRIBE_NESTED_ENUM(CompareMethod, Highest, Lowest)

    enum class BundleScope { Application, SceneSpecific, Undefined };
    BOOST_DESCRIBE_NESTED_ENUM(BundleScope, Application, SceneSpecific, Undefined)

    enum class BundleCategory {
        Data,
        Apparel,
        Equipmement,
        Courses,
        Global_UI,
        GameModes,
        Menu,
        Products,
        // Undefined sits at 8, between real categories, so a test such as "less than Undefined"
        // misses Audio and CourseArt.
        Undefined,
        Audio,
        CourseArt
    };
    BOOST_DESCRIBE_NESTED_ENUM(BundleCategory, Data, Apparel, Equipmement, Courses, Global_UI, GameModes, Menu,
                               Products, Undefined, Audio, CourseArt)

    enum class BundleType {
        Data,
        // The four male entries, 1 to 4, and the four female ones, 5 to 8, follow the same order,
        // so a pair differs by 4: MaleShirts is 2 and FemaleShirts 6.
        MaleBody,
        MaleShirts,
        MalePants,
        MaleShoes,
        FemaleBody,
        FemaleShirts,
        FemalePants,
        FemaleShoes,
        GUIElements,
        Holes,
        Effects,
        Clubs,
        HatIcons,
        ShoeIcons,
        MainMenu,
        CourseImages,
        CourseHoleImages,
        Balls,
        SalesBundle,
        ClubsInGame,
        CourseThumbs,
        LoadingScreen,
        // This is 23 here but 8 in BundleCategory and 2 in BundleScope, so the three are not
        // interchangeable as numbers.
        Undefined,
        GlobalAudio,
        GamePlayAudio
    };
    BOOST_DESCRIBE_NESTED_ENUM(BundleType, Data, MaleBody, MaleShirts, MalePants, MaleShoes, FemaleBody, FemaleShirts,
                               FemalePants, FemaleShoes, GUIElements, Holes, Effects, Clubs, HatIcons, ShoeIcons,
                               MainMenu, CourseImages, CourseHoleImages, Balls, SalesBundle, ClubsInGame, CourseThumbs,
                               LoadingScreen, Undefined, GlobalAudio, GamePlayAudio)
};

} // namespace protocol

/*
 * Checks the content catalogues: finding cosmetics and levels by number, the bots' random choice
 * of clothing, the rules that refuse faulty content, and the match between the shipped catalogues
 * and the backend's economy. Tests of the shipped content use the pre-cached asset server, while
 * tests of one rule build a small catalogue from YAML. The last two need no world and cover the
 * manifests that name content folders and bundles.
 */
#include "backend/economy/Economy.h"
#include "engine/content/ContentRule.h"
#include "game/content/PrecachedTest.h"
#include "game/content/manifest/BFM_GlobalManifest.h"
#include "protocol/records/Manifest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using CosmeticType = BFM_Enums::CosmeticType;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Catalogues : public PrecachedTest {
protected:
    // Builds a catalogue straight from YAML without CheckContentRules, so a test can use one that
    // the rules would refuse, such as a level list with no active level.
    template <class T>
    static T Parse(const std::string& yaml)
    {
        return FromValue<T>(Value::ParseYaml(yaml, "test"));
    }
};

TEST_F(Catalogues, CosmeticsAreFoundByTypeAndBitPosition)
{
    EXPECT_EQ(assetServer->GetCosmeticFromDatabases(CosmeticType::Portal, 3),
              assetServer->PortalDatabase->GetPortalByBitPos(3));
    EXPECT_EQ(assetServer->GetCosmeticFromDatabases(CosmeticType::Outfit, 2),
              &assetServer->PlayerVisualDatabase->Outfits.at(2));
    // A number that no cosmetic has, a type that the asked database does not hold, and the
    // NUM_TYPES end mark give an empty result or 0 and do not throw.
    EXPECT_FALSE(assetServer->GetCosmeticFromDatabases(CosmeticType::Skin, 999));
    EXPECT_FALSE(assetServer->PlayerVisualDatabase->GetCosmetic(CosmeticType::Emote, 0));
    EXPECT_EQ(assetServer->GetCosmeticDatabseCount(CosmeticType::NUM_TYPES), 0);

    const auto blasters = Parse<BlasterDatabaseSO>(
        "{IdleAnimationDefault: idle, Blasters: [{BitPos: 1}, {BitPos: 1, IdleAnimationOverride: twirl}]}");
    // Both blasters have BitPos 1 and the lookup returns the first, which has no override and so
    // gets the default. The second is reached by its index.
    EXPECT_EQ(blasters.GetBlasterIdle(*blasters.GetBlasterByBitPos(1)), "idle");
    EXPECT_EQ(blasters.GetBlasterIdle(blasters.Blasters[1]), "twirl");
}

TEST_F(Catalogues, BotsDrawAGroupByWeightAndThenAnAvailableItem)
{
    // Banners 0, 1 and 2 name no rarity and count as Common. Number 2 is disabled for bots and the
    // Legendary 3 belongs to no group below, which leaves 0 and 1 for the first group and the Epic
    // 4, the highest available, for the second.
    assetServer->BannerDatabase = std::make_shared<BannerDatabaseSO>(Parse<BannerDatabaseSO>(
        "Banners: [{BitPos: 0}, {BitPos: 1}, {BitPos: 2}, {BitPos: 3, Rarity: Legendary}, {BitPos: 4, Rarity: Epic}]"));
    auto bots = Parse<BotDatabaseSO>(R"(
        BotClothing: [{cosmeticType: Banner, highestAvailableBitPos: 4, disabledBitPos: [2]}]
        BotClothingChances: [{cosmeticRarities: [Common], chance: 0.5}, {cosmeticRarities: [Rare, Epic], chance: 0.5}]
    )");
    Random random(1);
    std::map<int, int> drawn;
    for (int draw = 0; draw < 1000; ++draw)
        ++drawn[bots.GetRandomClothingToUse(CosmeticType::Banner, random)];
    EXPECT_THAT(drawn, testing::ElementsAre(testing::Key(0), testing::Key(1), testing::Key(4)));
    // Banner 4 is alone in its group and gets that group's whole half of 1000 draws. The spread of
    // such a count is about 16, so 60 leaves ample room, and the seed is fixed.
    EXPECT_NEAR(drawn[4], 500, 60);
    // The upper end of a group's share still belongs to it: a roll of exactly 0.5 picks the first
    // group.
    EXPECT_EQ(bots.GroupOfRoll(0.5f), 0u);
    // A type without a BotClothing entry gives 0 instead of an error.
    EXPECT_EQ(bots.GetRandomClothingToUse(CosmeticType::Skin), 0);

    // The list ends at banner 4, so a highest number of 5 points at nothing and the draw throws.
    bots.BotClothing[0].mHighestAvailableBitPos = 5;
    EXPECT_THROW(bots.GetRandomClothingToUse(CosmeticType::Banner), DataError);
}

TEST_F(Catalogues, AMatchsDebugSettingsReplaceTheLevelWhileItLasts)
{
    // Stands in for a running match. Its numbers are indices into the level list and not IDs, and
    // they win over whichever ID is asked for.
    struct Match final : Tracked, LevelOverrides {
        int ReportLevelIndex() const override { return report; }
        int ForcedLevelIndex() const override { return 1; }
        int report = 2;
    };
    const auto levels = Parse<GameLevelDatabaseSO>("GameLevels: [{ID: 7}, {ID: 8}, {ID: 9}]");
    {
        Match match;
        LevelOverrides::current = &match;
        // Report index 2 picks the third level, ID 9, although 7 was asked for. Index 3 lies past
        // the end of the three levels, so the forced index 1 takes over and gives ID 8.
        EXPECT_EQ(levels.GetLevelByID(7)->ID, 9);
        match.report = 3;
        EXPECT_EQ(levels.GetLevelByID(7)->ID, 8);
    }
    // Nothing resets LevelOverrides::current by hand: once the match is destroyed at the end of
    // its scope, the lookup goes by ID again.
    EXPECT_EQ(levels.GetLevelByID(7)->ID, 7);
    // 263 cut to one byte would be 7; the lookup has to compare the whole number.
    EXPECT_FALSE(levels.GetLevelByID(7 + 256));
    // An unknown ID gives an empty result from GetLevelByID, but asking for its scene throws.
    EXPECT_THROW(levels.GetLevelSceneByID(1), DataError);
}

TEST_F(Catalogues, APortalsOcclusionIsSwitchedOffAtAnyDepth)
{
    // The volume lies under a ring that is itself inactive, so the search has to go through
    // inactive parents. IsActive tells an object's own state, as Glow shows by staying active
    // under that ring.
    const auto portal = Spawn("children: {Ring: {active: false, children: {plushieOcclusionVolume: {}, Glow: {}}}}");
    PortalDatabaseSO::DisableOcclusion(portal);
    EXPECT_FALSE(portal->FindChild("Ring/plushieOcclusionVolume")->IsActive());
    EXPECT_TRUE(portal->FindChild("Ring/Glow")->IsActive());
}

TEST_F(Catalogues, ContentThatBreaksARuleIsRefusedWithItsLine)
{
    const struct {
        const char* yaml;
        const char* fault;
    } cases[] = {
        {"type: EmojiDatabaseSO\nEmojis:\n- {BitPos: 1}\n- {BitPos: 1}", ":4: Emojis has the number 1 twice"},
        {"type: PlayerVisualsDatabaseSO\nOutfits:\n- {BitPos: 256}", ":3: a bit position lies in 0 to 255"},
        {"type: GameLevelDatabaseSO\nGameLevels: [{ID: 1, Active: true}, {ID: 2}]", "needs 2 active levels"},
        {"type: GameLevelDatabaseSO\nGameLevels: [{ID: 1}, {ID: 1}]", ":2: GameLevels has the number 1 twice"},
        {"type: GameLevelDatabaseSO\nGameLevels: [{Active: true, Scene: bare}]",
         ":2: an active level needs a TargetSeq"},
        {"type: BotDatabaseSO\nNames: [A, B, C]", "at least 4 names"},
        {"type: BotDatabaseSO\nBotClothing: [{highestAvailableBitPos: 255}]", "which does not exist"},
        {"type: BotDatabaseSO\nBotClothing: [{}]\nBotClothingChances: [{cosmeticRarities: [Legendary], chance: 1}]",
         ":2: bots have no Skin of the rarities of group 0"},
    };
    // A scene whose controller has triggers but no TargetSeq, for the case that must fail on just
    // that.
    assets.Add("bare", "children: {Arena: {GameAreaController: {SeqTrgs: [self]}}}");
    for (const auto& c : cases) {
        // The index comes from the element's address, so the loop variable has to stay a
        // reference. A key for each case keeps one case from meeting the asset of another.
        const std::string key = fmt::format("bad{}", &c - cases);
        assets.Add(key, c.yaml);
        EXPECT_THAT([&] { CheckContentRules(world.Assets(), key); }, ThrowsMessage<DataError>(HasSubstr(c.fault)));
    }
}

TEST_F(Catalogues, EverySeasonOfTheBackendHasItsLayout)
{
    const Value file = Value::LoadYaml(ContentSystem::DefaultFolder() / "economy/seasons.yaml");
    const std::vector<Value>& seasons = file.Find("plans")->Items();
    // With no seasons the loop would check nothing and the test would pass.
    ASSERT_FALSE(seasons.empty());
    for (const Value& season : seasons)
        EXPECT_TRUE(assetServer->SeasonPassDatabase->GetLayoutByID(int(season.Find("layoutId")->AsInteger())));
}

/// What the welcome gift, the packs, the challenges and the season pass give. Deals do not count: they come and go.
std::set<backend::CosmeticId> Obtainable(const backend::Economy& economy)
{
    std::set<backend::CosmeticId> found;
    const auto add = [&](const std::vector<backend::CosmeticId>& ids) { found.insert(ids.begin(), ids.end()); };
    add(economy.rules.welcomeGift.cosmetics);
    for (const auto& pack : economy.packs)
        add(pack.items);
    for (const auto& challenge : economy.challenges)
        for (const auto& [target, reward] : challenge.milestones)
            add(reward.cosmetics);
    // A tier may lack its free or its premium side; an empty reward then takes its place and adds
    // nothing.
    for (const auto& plan : economy.seasons.plans) {
        for (const auto& [number, tier] : plan.tiers)
            for (const auto& side : {tier.free, tier.premium})
                add(side.value_or(backend::Reward{}).cosmetics);
        for (const auto& prize : plan.endless)
            add(prize.reward.cosmetics);
    }
    return found;
}

TEST_F(Catalogues, EachTypeHasEightCosmeticsOfAllRaritiesEachWithAnIconAndAWayToWinIt)
{
    const auto obtainable = Obtainable(backend::Economy::Load(ContentSystem::DefaultFolder()));
    for (int index = 0; index < int(CosmeticType::NUM_TYPES); ++index) {
        const auto type = CosmeticType(index);
        std::set<BFM_Enums::CosmeticRarity> rarities;
        std::set<std::string> icons;
        for (const Cosmetic* cosmetic : assetServer->CosmeticsOfType(type)) {
            SCOPED_TRACE(fmt::format("type {}, bit position {}", index, cosmetic->BitPos));
            const std::string icon = cosmetic->UIImage;
            // The insertion fails for an icon that this type has used before, and an empty name is
            // never inserted. The size of the set is therefore the number of cosmetics with an
            // icon of their own, which the check for eight below relies on. Two types may share an
            // icon.
            EXPECT_TRUE(!icon.empty() && icons.insert(icon).second) << "needs an icon of its own";
            EXPECT_TRUE(obtainable.contains({type, cosmetic->BitPos}));
            rarities.insert(cosmetic->Rarity);
        }
        EXPECT_GE(icons.size(), 8u) << index;
        EXPECT_EQ(rarities.size(), 4u) << index;
    }
}

TEST(VersionManifest, RefusesAFolderThatLeavesTheContentRoot)
{
    // A single dot inside a name is fine. Refused are a step up to the parent, the same step in
    // percent encoding, an absolute path and a full URL.
    const std::pair<const char*, bool> cases[] = {
        {"v1.05", true}, {"../v1", false}, {"/v1", false}, {"%2e%2e/v1", false}, {"http://elsewhere/v1", false}};
    for (const auto& [folder, valid] : cases)
        EXPECT_EQ((ActiveFolderContainer{.activeFolders = {{0, 99, folder}}}.HasValidFolder()), valid) << folder;
}

TEST(BundleManifest, FindsATypeByTheExactNameAndSurvivesEncoding)
{
    // The manifest is read, encoded and read again, so the checks below hold for the round trip.
    // The CRC is the largest 32-bit value, which would not survive a signed 32-bit integer on the
    // way.
    const BFM_GlobalManifest manifest(
        BFM_GlobalManifest(R"([{"Name":"Fx","CRC":4294967295,"BundleType":11}])").Encode());
    EXPECT_EQ(manifest.IncludedBundles.at(0).CRC, 0xFFFFFFFFu);
    EXPECT_EQ(manifest.getBundleTypeByName("Fx"), BFM_Enums::BundleType::Effects);
    // The name is compared with its case, and an unknown one gives Undefined instead of throwing.
    EXPECT_EQ(manifest.getBundleTypeByName("fx"), BFM_Enums::BundleType::Undefined);
}

} // namespace
} // namespace game

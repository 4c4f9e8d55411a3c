/*
 * Loads the economy's data from the assets folder and checks that it is consistent. Each Validate
 * method looks at one part by itself, while the two Check functions compare parts with each other
 * and so run at the end of Load. A broken rule ends in an engine::DataError thrown by Require.
 * Schedule::WindowAt and the translation lookups answer questions about the loaded data without
 * changing it.
 */
#include "backend/economy/Economy.h"

#include "backend/economy/Statistics.h"
#include "backend/storage/Calendar.h"
#include "protocol/StrictYaml.h"
#include "protocol/records/Report.h"

#include <numeric>
#include <ranges>

namespace backend {
namespace {

using CosmeticType = BFM_Enums::CosmeticType;

void Require(bool holds, std::string_view rule)
{
    if (!holds)
        throw engine::DataError(std::string(rule));
}

// Collects the ids that the rest of the economy may name. An entry without a BitPos counts as
// position 0, and one at EMPTY_BITPOS is left out, since that value marks an empty slot and is no
// item.
std::set<CosmeticId> LoadCosmetics(const std::filesystem::path& catalogues)
{
    const struct {
        CosmeticType type;
        const char* file;
        const char* list;
    } sources[] = {
        {CosmeticType::Skin, "player_visuals.yaml", "Skins"}, {CosmeticType::Outfit, "player_visuals.yaml", "Outfits"},
        {CosmeticType::Emoji, "emojis.yaml", "Emojis"},       {CosmeticType::Emote, "emotes.yaml", "Emotes"},
        {CosmeticType::Banner, "banners.yaml", "Banners"},    {CosmeticType::Title, "titles.yaml", "Titles"},
        {CosmeticType::Portal, "portals.yaml", "Portals"},    {CosmeticType::Blaster, "blasters.yaml", "Blasters"},
    };
    std::set<CosmeticId> cosmetics;
    for (const auto& source : sources) {
        const engine::Value catalogue = engine::Value::LoadYaml(catalogues / source.file);
        const engine::Value* entries = catalogue.Find(source.list);
        Require(entries, fmt::format("{} has no list {}", source.file, source.list));
        for (const engine::Value& entry : entries->Items()) {
            const engine::Value* position = entry.Find("BitPos");
            const std::int32_t bitPos = position ? engine::FromValue<std::int32_t>(*position) : 0;
            if (bitPos != protocol::PlayerEmoteData::EMPTY_BITPOS)
                cosmetics.insert({source.type, bitPos});
        }
    }
    return cosmetics;
}

void CheckCosmeticsExist(const Economy& economy)
{
    const auto check = [&](const std::vector<CosmeticId>& named) {
        for (const CosmeticId id : named)
            Require(economy.cosmetics.contains(id), fmt::format("the economy names {} {}, which no catalogue has",
                                                                engine::NameOf(id.cosmeticType), id.bitPos));
    };
    check(economy.rules.welcomeGift.cosmetics);
    for (const Pack& pack : economy.packs)
        check(pack.items);
    for (const Deal& deal : economy.deals)
        check(deal.reward.cosmetics);
    for (const ChallengeRule& challenge : economy.challenges) {
        for (const auto& [target, reward] : challenge.milestones)
            check(reward.cosmetics);
    }
    for (const SeasonPlan& plan : economy.seasons.plans) {
        for (const auto& [number, tier] : plan.tiers) {
            // A tier may lack either side; an empty Reward then stands in, which has no cosmetics
            // to check.
            check(tier.free.value_or(Reward{}).cosmetics);
            check(tier.premium.value_or(Reward{}).cosmetics);
        }
        for (const SeasonPlan::EndlessPrize& prize : plan.endless)
            check(prize.reward.cosmetics);
    }
}

void CheckSeasonsFitTheirLayouts(const Economy& economy)
{
    for (const SeasonPlan& plan : economy.seasons.plans) {
        const auto layout = economy.seasonLayouts.find(plan.layoutId);
        Require(layout != economy.seasonLayouts.end(), fmt::format("there is no season layout {}", plan.layoutId));
        const bool everyTierHasASpot =
            std::ranges::all_of(plan.tiers, [&](const auto& tier) { return layout->second.contains(tier.first); });
        const bool endless = !plan.endless.empty();
        // Together these make the layout's spots match the plan's tiers, with neither missing nor
        // spare ones. A plan with 30 tiers and endless prizes needs 31 spots: one for each tier
        // and kEndlessTier. Without endless prizes it needs 30, and kEndlessTier must be absent.
        Require(everyTierHasASpot && layout->second.contains(kEndlessTier) == endless &&
                    layout->second.size() == plan.tiers.size() + endless,
                fmt::format("a season's tiers differ from the spots of layout {}", plan.layoutId));
    }
}

} // namespace

// The start belongs to the window and the end doesn't. Say the offer starts after 60 minutes,
// lasts 30 and repeats every 120. At minute 200 the remainder is (200 - 60) % 120 = 20, so the
// window runs from 180 to 210 and is open. At minute 215 the remainder is 35, which gives the same
// window, now over.
std::optional<Schedule::Window> Schedule::WindowAt(std::int64_t openedAt, std::int64_t now) const
{
    std::int64_t start = openedAt + startsAfterMinutes * kSecondsPerMinute;
    // This must precede the remainder below, which would be negative before the first start and
    // could put the window's start in the future.
    if (now < start)
        return std::nullopt;
    // An offer that lasts for ever returns here, so its repeat setting has no effect.
    if (lastsMinutes == 0)
        return Window{start, std::nullopt};
    if (repeatsEveryMinutes > 0)
        start = now - (now - start) % (repeatsEveryMinutes * kSecondsPerMinute);
    const std::int64_t end = start + lastsMinutes * kSecondsPerMinute;
    return now < end ? std::optional(Window{start, end}) : std::nullopt;
}

void Rules::Validate() const
{
    Require(idleFullMinutes > 0 && !adAwards.empty() && adsPerDay > 0 && !emoteSlots.empty(),
            "idleFullMinutes, adAwards, adsPerDay and emoteSlots are required");
    Require(taskRewards.size() == engine::kEnumerators<protocol::TaskRewardCatagory>.size(),
            "all five task rewards are required");
    for (const std::string& key : profileStatistics)
        Require(IsStatistic(key), "there is no statistic " + key);
    std::set<std::string> counters;
    // Collects the names of the report's 64-bit integer fields, which are the ones that count as
    // counters. A new field of that type therefore needs a limit in rules.yaml as well.
    engine::ForEachField<protocol::ReportRequest>([&]<class Field>(const char* name, Field protocol::ReportRequest::*) {
        if constexpr (std::is_same_v<Field, std::int64_t>)
            counters.insert(name);
    });
    // The set and the map's keys are both sorted, so comparing them in order is enough to find a
    // missing or a spare name.
    Require(std::ranges::equal(counters, reportLimits | std::views::keys),
            "reportLimits needs one limit for each counter of a match report, and no other");
}

void Pack::Validate() const
{
    Require(chances.size() == items.size() && std::ranges::all_of(chances, [](double chance) { return chance > 0; }),
            "a pack needs a chance above 0 for each item");
    // The tolerance is there because decimal fractions such as 0.1 aren't exact in binary, so
    // their sum can miss 1 slightly. A pack without items adds up to 0 and is refused here.
    Require(std::abs(std::reduce(chances.begin(), chances.end()) - 1) < 1e-6, "a pack's chances must add up to 1");
}

void ChallengeRule::Validate() const
{
    Require(IsStatistic(statistic), "there is no statistic " + statistic);
    // Parts() counts a pack discount as one thing, so the discount has to be ruled out separately.
    // MilestoneGiving depends on this rule.
    for (const auto& [target, reward] : milestones)
        Require(target > 0 && reward.Parts() == 1 && reward.packDiscount == 0,
                "a milestone gives one currency or one cosmetic");
}

void SeasonPlan::Validate() const
{
    for (const auto& [number, tier] : tiers) {
        for (const std::optional<Reward>& side : {tier.free, tier.premium})
            Require(!side || (side->Parts() == 1 && side->stars == 0), "a tier's side gives one thing, and no stars");
    }
    for (const auto& [weight, reward] : endless) {
        // True if the reward holds titles and nothing else: three titles make 3 parts and 3
        // titles, but adding coins makes 4 parts. The test for more than 0 parts keeps an empty
        // reward from passing as 0 equal to 0.
        const bool titles = reward.Parts() > 0 &&
                            std::cmp_equal(reward.Parts(), std::ranges::count(reward.cosmetics, CosmeticType::Title,
                                                                              &CosmeticId::cosmeticType));
        Require(weight > 0 && reward.stars == 0 && (reward.Parts() == 1 || titles),
                "an endless prize has a weight, and is one thing or a choice of titles");
    }
}

void Seasons::Validate() const
{
    Require(lengthDays > 0 && openingSeason > 0 && gemCostOfSingleStar > 0 && !plans.empty(),
            "seasons need a length, an opening season, a star price and a plan");
}

std::string Economy::Translate(const std::string& english, const std::string& language) const
{
    const auto known = translations.find(english);
    if (known == translations.end())
        return english;
    const auto text = known->second.find(language);
    return text != known->second.end() ? text->second : english;
}

// One translated text is enough, so Translate may still fall back to English for others in a
// language that passes here.
bool Economy::Speaks(const std::string& language) const
{
    return language == "en" ||
           std::ranges::any_of(translations, [&](const auto& entry) { return entry.second.contains(language); });
}

Economy Economy::Load(const std::filesystem::path& assetsFolder)
{
    Economy economy{.cosmetics = LoadCosmetics(assetsFolder / "catalogues")};
    const auto load = [&]<class T>(T& part, const char* file) {
        part = protocol::LoadStrictYaml<T>(assetsFolder / "economy" / file);
    };
    load(economy.rules, "rules.yaml");
    load(economy.prices, "prices.yaml");
    load(economy.packs, "packs.yaml");
    load(economy.deals, "deals.yaml");
    load(economy.challenges, "challenges.yaml");
    load(economy.seasons, "seasons.yaml");
    load(economy.seasonLayouts, "season_layouts.yaml");
    load(economy.clientTuning, "client_config.yaml");
    load(economy.openingNews, "news.yaml");
    load(economy.translations, "translations.yaml");
    // These need the cosmetics, the layouts and the parts that name them, so they must stay after
    // the loads.
    CheckCosmeticsExist(economy);
    CheckSeasonsFitTheirLayouts(economy);
    return economy;
}

} // namespace backend

void engine::Codec<backend::CosmeticId>::Read(const Value& value, backend::CosmeticId& id, ReadContext& context)
{
    // The order is fixed, type first and then position: [Skin, 3] gives cosmeticType Skin and
    // bitPos 3.
    const auto [type, bitPos] = FromValue<std::array<Value, 2>>(value);
    engine::Read(type, id.cosmeticType, context);
    engine::Read(bitPos, id.bitPos, context);
}

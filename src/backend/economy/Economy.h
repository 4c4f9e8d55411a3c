#pragma once

#include "protocol/records/ClientConfig.h"
#include "protocol/records/Packs.h"
#include "protocol/records/Products.h"
#include "protocol/records/SeasonPass.h"

#include <filesystem>
#include <map>
#include <set>

namespace backend {

using protocol::BFM_Enums;

/// Written in data as [Skin, 3].
struct CosmeticId {
    BFM_Enums::CosmeticType cosmeticType = BFM_Enums::CosmeticType::Skin;
    std::int32_t bitPos = 0;

    auto operator<=>(const CosmeticId&) const = default;
};
BOOST_DESCRIBE_STRUCT(CosmeticId, (), (cosmeticType, bitPos))

struct Reward {
    std::int32_t sc = 0;
    std::int32_t hc = 0;
    std::int32_t stars = 0;
    /// Percent off the next pack.
    std::int32_t packDiscount = 0;
    std::vector<CosmeticId> cosmetics;

    /// How many different things it gives.
    std::size_t Parts() const { return (sc != 0) + (hc != 0) + (stars != 0) + (packDiscount != 0) + cosmetics.size(); }
};
BOOST_DESCRIBE_STRUCT(Reward, (), (sc, hc, stars, packDiscount, cosmetics))

/// When an offer is on, counted from the backend's first start.
struct Schedule {
    struct Window {
        std::int64_t start = 0;
        std::optional<std::int64_t> end;
    };

    std::int32_t startsAfterMinutes = 0;
    /// 0 is for ever.
    std::int32_t lastsMinutes = 0;
    /// 0 is never.
    std::int32_t repeatsEveryMinutes = 0;

    /// Nothing while the offer is off.
    std::optional<Window> WindowAt(std::int64_t openedAt, std::int64_t now) const;
};
BOOST_DESCRIBE_STRUCT(Schedule, (), (startsAfterMinutes, lastsMinutes, repeatsEveryMinutes))

struct Rules {
    Reward welcomeGift;
    /// A new player's slots; an empty one has bit position -1.
    std::vector<CosmeticId> emoteSlots;
    std::int32_t idleFullSc = 0;
    std::int32_t idleFullMinutes = 0;
    /// Coins for the day's first ad, its second, and so on. The last holds for all further ones.
    std::vector<std::int32_t> adAwards;
    std::int32_t adsPerDay = 0;
    std::array<Reward, 4> placementRewards;
    std::int32_t dailyStarLimit = 0;
    std::int32_t shortestMatchSeconds = 0;
    /// The most of each of a match report's counters that one match can hold.
    std::map<std::string, std::int64_t> reportLimits;
    /// The wins with which each bracket above the first begins.
    std::vector<std::int32_t> bracketWins;
    std::map<protocol::TaskRewardCatagory, Reward> taskRewards;
    std::int32_t fullDaysForWeeklyReward = 0;
    /// What a profile lists, before the sizes of the collections.
    std::vector<std::string> profileStatistics;
    /// In lower case; no nickname may hold one.
    std::vector<std::string> blockedWords;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Rules, (),
                      (welcomeGift, emoteSlots, idleFullSc, idleFullMinutes, adAwards, adsPerDay, placementRewards,
                       dailyStarLimit, shortestMatchSeconds, reportLimits, bracketWins, taskRewards,
                       fullDaysForWeeklyReward, profileStatistics, blockedWords))

struct PriceList {
    std::int32_t version = 0;
    std::vector<protocol::Products> products;
};
BOOST_DESCRIBE_STRUCT(PriceList, (), (version, products))

struct Pack {
    std::int32_t id = 0;
    std::int32_t sc = 0;
    std::int32_t hc = 0;
    bool featured = false;
    Schedule schedule;
    /// One for each item, adding up to 1.
    std::vector<double> chances;
    std::vector<CosmeticId> items;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Pack, (), (id, sc, hc, featured, schedule, chances, items))

struct Deal {
    std::int32_t id = 0;
    std::string nameKey;
    std::string descriptionKey;
    /// Relative to the server's root.
    std::string picture;
    std::int32_t cents = 0;
    bool showPopup = false;
    Schedule schedule;
    Reward reward;
};
BOOST_DESCRIBE_STRUCT(Deal, (), (id, nameKey, descriptionKey, picture, cents, showPopup, schedule, reward))

struct ChallengeRule {
    std::int32_t id = 0;
    std::string textKey;
    std::string statistic;
    /// By target. Each reward is one currency or one cosmetic.
    std::map<std::int32_t, Reward> milestones;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(ChallengeRule, (), (id, textKey, statistic, milestones))

struct SeasonPlan {
    /// Each side is one cosmetic, coins, gems or a pack discount.
    struct Tier {
        std::int32_t starCost = 0;
        std::optional<Reward> free;
        std::optional<Reward> premium;
    };

    struct EndlessPrize {
        double weight = 0;
        /// A list of several cosmetics stands for any one of them that the player lacks, and must be of titles.
        Reward reward;
    };

    std::int32_t layoutId = 0;
    std::map<std::int32_t, Tier> tiers;
    std::int32_t endlessStarCost = 0;
    std::vector<EndlessPrize> endless;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(SeasonPlan::Tier, (), (starCost, free, premium))
BOOST_DESCRIBE_STRUCT(SeasonPlan::EndlessPrize, (), (weight, reward))
BOOST_DESCRIBE_STRUCT(SeasonPlan, (), (layoutId, tiers, endlessStarCost, endless))

struct Seasons {
    std::int32_t lengthDays = 0;
    /// The season that begins on the day of the backend's first start. Earlier ones have ended by then.
    std::int32_t openingSeason = 1;
    std::int32_t gemCostOfSingleStar = 0;
    /// Used in turn, and then again from the first.
    std::vector<SeasonPlan> plans;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(Seasons, (), (lengthDays, openingSeason, gemCostOfSingleStar, plans))

/// For each spot of a tier map, the tiers whose claim unlocks it.
using SeasonLayout = std::map<std::int32_t, std::vector<std::int32_t>>;
constexpr std::int32_t kEndlessTier = -1;

/// Addresses in it may be relative to the server's root.
struct ClientTuning {
    protocol::ClientConfig values;
    protocol::AppRatingServerParms appRatings;
    std::vector<protocol::ZRCustomVideoAd> customAds;
};
BOOST_DESCRIBE_STRUCT(ClientTuning, (), (values, appRatings, customAds))

/// Addresses in it may be relative to the server's root.
struct NewsItem {
    std::string title;
    std::string text;
    std::string picture;
    std::string link;
    bool openExternal = false;
    bool critical = false;
};
BOOST_DESCRIBE_STRUCT(NewsItem, (), (title, text, picture, link, openExternal, critical))

/// Prices, rewards and seasons: assets/economy, and what the backend needs of the game's catalogues.
struct Economy {
    std::set<CosmeticId> cosmetics;
    Rules rules;
    PriceList prices;
    std::vector<Pack> packs;
    std::vector<Deal> deals;
    std::vector<ChallengeRule> challenges;
    Seasons seasons;
    std::map<std::int32_t, SeasonLayout> seasonLayouts;
    ClientTuning clientTuning;
    std::vector<NewsItem> openingNews;
    /// By English text and then by language.
    std::map<std::string, std::map<std::string, std::string>> translations;

    /// The English text itself where there is no translation.
    std::string Translate(const std::string& english, const std::string& language) const;
    /// English, or a language that some text is translated into.
    bool Speaks(const std::string& language) const;

    /// Throws engine::DataError on data that is malformed or names what does not exist.
    static Economy Load(const std::filesystem::path& assetsFolder);
};

} // namespace backend

template <>
struct engine::Codec<backend::CosmeticId> {
    static void Read(const Value& value, backend::CosmeticId& id, ReadContext& context);
};

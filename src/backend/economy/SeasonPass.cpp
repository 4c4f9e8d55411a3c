/*
 * Runs the season pass. The current season is worked out from the opening day and the season
 * length, and a player's progress is the stored claims and premium passes. Claiming a tier checks
 * that it is open, charges stars, records the claim, grants the award and shows the season afresh.
 * The endless tier draws a random prize instead and records no claim, so it can be claimed
 * repeatedly.
 */
#include "backend/economy/SeasonPass.h"

#include "backend/accounts/Profile.h"
#include "backend/economy/Cosmetics.h"
#include "backend/economy/Wallet.h"
#include "backend/storage/Calendar.h"

namespace backend {
namespace {

using namespace protocol;

// The one tier that needs no earlier claim, and so the way into a season's layout.
constexpr std::int32_t kFirstTier = 1;
constexpr std::int32_t kMostStarsAtOnce = 500;

/// A reward of one thing, as the season pass records describe it.
struct Award {
    SeasonPassAwardType type = SeasonPassAwardType::Skin;
    std::int32_t bitPos = 0;
    // Stays 0 for a cosmetic, which type and bitPos identify.
    std::int32_t quantity = 0;
};

// An award has room for one thing, so the first part found stands for the whole reward, in the
// order cosmetic, coins, gems, pack discount.
Award AwardOf(const Reward& reward)
{
    if (!reward.cosmetics.empty())
        return {static_cast<SeasonPassAwardType>(reward.cosmetics.front().cosmeticType),
                reward.cosmetics.front().bitPos};
    if (reward.sc != 0)
        return {SeasonPassAwardType::SoftCurrency, 0, reward.sc};
    if (reward.hc != 0)
        return {SeasonPassAwardType::HardCurrency, 0, reward.hc};
    return {SeasonPassAwardType::PackDiscount, 0, reward.packDiscount};
}

std::int64_t StartOf(Call& call, std::int32_t number)
{
    const Seasons& seasons = call.economy.seasons;
    // The opening season begins at the start of the opening day. If that is season 5 and seasons
    // last 30 days, season 1 began 4 * 30 = 120 days earlier, so seasons 1 to 4 count as past ones
    // from the outset.
    return (DayOf(call.db.OpenedAt()) + std::int64_t{number - seasons.openingSeason} * seasons.lengthDays) *
           kSecondsPerDay;
}

std::int32_t CurrentSeason(Call& call)
{
    // The floor of 0 keeps the result at 1 or above. With seasons of 30 days, 65 days since the
    // start of season 1 give 1 + 65 / 30 = 3.
    const std::int64_t sinceFirst = std::max<std::int64_t>(call.db.Now() - StartOf(call, 1), 0);
    return 1 + static_cast<std::int32_t>(sinceFirst / (call.economy.seasons.lengthDays * kSecondsPerDay));
}

bool HasStarted(Call& call, std::int32_t number)
{
    return number >= 1 && number <= CurrentSeason(call);
}

const SeasonPlan& PlanOf(const Call& call, std::int32_t number)
{
    const std::vector<SeasonPlan>& plans = call.economy.seasons.plans;
    // The plans repeat in turn: with three of them, season 4 uses the first again. The number must
    // be at least 1 and the list must not be empty; callers settle the number beforehand.
    return plans[(number - 1) % plans.size()];
}

bool OwnsPremium(Call& call, std::int32_t number)
{
    return call.db.Any("SELECT 1 FROM premiumSeasons WHERE lifeId = ? AND season = ?", call.player.lifeId, number);
}

bool HasClaimed(Call& call, std::int32_t number, std::int32_t tier, bool premium)
{
    return call.db.Any("SELECT 1 FROM seasonClaims WHERE lifeId = ? AND season = ? AND tier = ? AND premium = ?",
                       call.player.lifeId, number, tier, premium);
}

/// A tier opens when it is the first, or when it or a tier that its own spot lists has a claim.
void DemandUnlocked(Call& call, std::int32_t number, std::int32_t tier)
{
    // This comes first because PlanOf needs a number of at least 1.
    Demand(HasStarted(call, number), "That season has not started.", "seasonNumber");
    const SeasonLayout& layout = call.economy.seasonLayouts.at(PlanOf(call, number).layoutId);
    Demand(layout.contains(tier), "That season has no such tier.", "awardTier");

    // Either side counts, so a claim of the free award opens the neighbouring tiers as well as a
    // premium one does.
    const auto hasAClaim = [&](std::int32_t other) {
        return HasClaimed(call, number, other, false) || HasClaimed(call, number, other, true);
    };
    // The tier's own claim keeps it open for its other side.
    Demand(tier == kFirstTier || hasAClaim(tier) || std::ranges::any_of(layout.at(tier), hasAClaim),
           "That tier is still locked.", "awardTier");
}

/// The endless tier without the cosmetics that the player owns, and without prizes that had only those.
std::vector<SeasonPlan::EndlessPrize> PrizesLeft(Call& call, const SeasonPlan& plan)
{
    const std::set<CosmeticId> owned = CosmeticsOwnedBy(call.db, call.player.lifeId);
    std::vector<SeasonPlan::EndlessPrize> prizes = plan.endless;
    // The filter works on a copy, as the plan is shared by all players and by later seasons that
    // repeat it.
    for (SeasonPlan::EndlessPrize& prize : prizes)
        std::erase_if(prize.reward.cosmetics, [&](CosmeticId id) { return owned.contains(id); });
    std::erase_if(prizes, [](const SeasonPlan::EndlessPrize& prize) { return prize.reward.Parts() == 0; });
    return prizes;
}

std::optional<SeasonPassEndlessTierData> EndlessTierOf(Call& call, const SeasonPlan& plan)
{
    // No value means that the plan has no endless tier. A tier without items means that this
    // player has no prize left in it.
    if (plan.endless.empty())
        return std::nullopt;
    const std::vector<SeasonPlan::EndlessPrize> prizes = PrizesLeft(call, plan);
    double totalWeight = 0;
    for (const SeasonPlan::EndlessPrize& prize : prizes)
        totalWeight += prize.weight;

    SeasonPassEndlessTierData tier{.starCost = plan.endlessStarCost};
    for (const SeasonPlan::EndlessPrize& prize : prizes) {
        const Award award = AwardOf(prize.reward);
        // The weights left are shown as shares: of 6, 3 and 1, losing the first leaves 0.75 and
        // 0.25. With no prizes the loop does not run, so a total of 0 never divides.
        tier.endlessItems.push_back({award.type, award.bitPos, award.quantity, prize.weight / totalWeight});
    }
    return tier;
}

/// The next season can be looked at. Any number beyond it, like -1, gives the current one.
SeasonPassResponse ShowSeason(Call& call, const SeasonPassRequest& request)
{
    const std::int32_t current = CurrentSeason(call);
    const std::int32_t number =
        request.seasonNumber >= 1 && request.seasonNumber <= current + 1 ? request.seasonNumber : current;
    const SeasonPlan& plan = PlanOf(call, number);
    SeasonPass season{
        .seasonNumber = number,
        .startDate = UnixTime::FromSeconds(StartOf(call, number)),
        .endDate = UnixTime::FromSeconds(StartOf(call, number + 1)),
        .isPremiumOwned = OwnsPremium(call, number),
        .layoutId = plan.layoutId,
        .seasonPassEndlessTierData = EndlessTierOf(call, plan),
    };
    for (const auto& [tierNumber, tier] : plan.tiers) {
        for (const bool premium : {false, true}) {
            // A tier may lack a side. Each side present becomes an entry of its own, with its own
            // claim but the same star cost.
            if (const std::optional<Reward>& side = premium ? tier.premium : tier.free) {
                const Award award = AwardOf(*side);
                season.tiers.push_back({tierNumber, award.type, premium, award.bitPos,
                                        static_cast<double>(award.quantity),
                                        HasClaimed(call, number, tierNumber, premium), tier.starCost});
            }
        }
    }

    SeasonPassResponse answer{
        std::move(season), ProfileOf(call, Deliver::Nothing), {}, call.economy.seasons.gemCostOfSingleStar};
    // The list ends one past the current season, the highest number that is accepted above.
    for (std::int32_t listed = 1; listed <= current + 1; ++listed)
        answer.allSeasonNumbers.push_back(listed);
    return answer;
}

PlayerResponse BuyStars(Call& call, const SeasonPassBuyStarsRequest& request)
{
    // A count of 0 or below would make the cost zero or negative, and the upper bound keeps the
    // multiplication below small.
    Demand(request.starsToBuy > 0 && request.starsToBuy <= kMostStarsAtOnce, "Stars are not sold in that number.",
           "starsToBuy");
    Charge(call, {.hc = request.starsToBuy * call.economy.seasons.gemCostOfSingleStar}, {.hc = request.agreedCost});
    call.player.stars += request.starsToBuy;
    return ProfileOf(call);
}

SeasonPassResponse ClaimAward(Call& call, const SeasonPassClaimAwardRequest& request)
{
    const std::int32_t number = request.seasonNumber;
    // The endless tier is part of the layout too, so DemandUnlocked could let it through; it has
    // its own request in ClaimEndless.
    Demand(request.awardTier != kEndlessTier, "That season has no such tier.", "awardTier");
    DemandUnlocked(call, number, request.awardTier);
    const SeasonPlan::Tier& tier = PlanOf(call, number).tiers.at(request.awardTier);
    const std::optional<Reward>& side = request.isPremium ? tier.premium : tier.free;
    Demand(side.has_value(), "That tier has no such award.", "isPremium");
    Demand(!request.isPremium || OwnsPremium(call, number), "That award needs the premium pass.", "isPremium");
    // Like the other demands this stands before the charge, so a repeated claim costs no stars.
    Demand(!HasClaimed(call, number, request.awardTier, request.isPremium), "You have claimed that already.",
           "awardTier");

    Charge(call, {.stars = tier.starCost}, {.stars = request.agreedCost});
    call.db.Run("INSERT INTO seasonClaims VALUES (?, ?, ?, ?)", call.player.lifeId, number, request.awardTier,
                request.isPremium);
    Grant(call.db, call.player, *side);
    // Built last, so that it shows the new claim and the balances after the charge and the grant.
    return ShowSeason(call, {number});
}

SeasonPassClaimEndlessResponse ClaimEndless(Call& call, const SeasonPassClaimEndlessRequest& request)
{
    // Endless claims leave no row in seasonClaims, so this tier opens only through a claim on a
    // tier that its spot lists.
    DemandUnlocked(call, request.seasonNumber, kEndlessTier);
    const SeasonPlan& plan = PlanOf(call, request.seasonNumber);
    const std::vector<SeasonPlan::EndlessPrize> prizes = PrizesLeft(call, plan);
    Demand(!prizes.empty(), "There is nothing left to win.");
    Charge(call, {.stars = plan.endlessStarCost}, {.stars = request.agreedCost});

    std::vector<double> weights;
    std::ranges::transform(prizes, std::back_inserter(weights), &SeasonPlan::EndlessPrize::weight);
    // The draw has two steps: a prize by its weight, then one of its remaining cosmetics at equal
    // odds. Three cosmetics left in a prize each get a third of its chance, and any coins or gems
    // in it are kept.
    Reward reward = prizes.at(DrawByWeight(weights)).reward;
    if (reward.cosmetics.size() > 1)
        reward.cosmetics = {reward.cosmetics.at(DrawByWeight(std::vector(reward.cosmetics.size(), 1.0)))};
    Grant(call.db, call.player, reward);

    const Award award = AwardOf(reward);
    // The odds are worked out again after the grant, so a cosmetic just won no longer appears in
    // them.
    return {award.type, award.bitPos, award.quantity, ProfileOf(call), EndlessTierOf(call, plan)};
}

} // namespace

bool CanBuyPremium(Call& call, std::int32_t seasonNumber)
{
    // The store passes on the season number from a purchase request, so zero, negative and future
    // numbers have to be turned down here.
    return HasStarted(call, seasonNumber) && !OwnsPremium(call, seasonNumber);
}

void GrantPremium(Transaction& db, std::int64_t lifeId, std::int32_t seasonNumber)
{
    // Two store purchases of the same pass can be set up before either is completed, so a second
    // grant must pass without an error.
    db.Run("INSERT OR IGNORE INTO premiumSeasons VALUES (?, ?)", lifeId, seasonNumber);
}

void AddSeasonPassEndpoints(Api& api)
{
    // Both paths share a handler, since the request names the season to show and no choice is
    // stored.
    api.Post("secure/seasonpass/get", ShowSeason);
    api.Post("secure/seasonpass/switch", ShowSeason);
    api.Post("secure/seasonpass/purchasestars", BuyStars);
    api.Post("secure/seasonpass/claimaward", ClaimAward);
    api.Post("secure/seasonpass/claimendless", ClaimEndless);
}

} // namespace backend

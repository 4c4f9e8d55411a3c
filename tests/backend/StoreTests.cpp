/*
 * Buys everything the backend sells and checks that each purchase is paid for and granted once.
 * Coins are bought with gems in a single request; gems and the season's premium side take two, a
 * setup that gives a purchase number and a completion that hands in a signed receipt with that
 * number. Orders repeat the price the player saw, and the backend refuses those that no longer
 * agree with its own. The season tests build on the same wallet and add tiers, stars and the
 * endless wheel. Time passes through Wait, so limits are reached without delay in the tests.
 */
#include "backend/BackendTest.h"

#include "backend/economy/PriceList.h"
#include "backend/economy/Wallet.h"
#include "backend/storage/Calendar.h"
#include "protocol/StoreReceipt.h"

#include <thread>

namespace backend {
namespace {

using ProductType = BFM_Enums::ProductType;

// Paid for with gems, in the ordinary purchase.
constexpr PriceKey kCoins{ProductType::CURRENCY, kCoinsProductSeq, 1};
// Paid for outside the game, so the ordinary purchase refuses it with 428 and Pay has to be used.
constexpr PriceKey kGems{ProductType::CURRENCY, kGemsProductSeq, 1};
// The quantity of an order for this product is the number of the season it is for.
constexpr PriceKey kPremium{ProductType::SEASON_PASS, 1, 1};

struct Store : BackendTest {
    // Starts from an empty wallet, so a balance in a test equals what the test granted. The device
    // is a member with its own initializer and therefore exists before this body runs.
    Store() { SetWallet(0, 0); }

    // Sets balances, it does not add to them. Stars left out become 0.
    void SetWallet(int coins, int gems, int stars = 0)
    {
        Admin({"set", device.Who(), "--coins", std::to_string(coins), "--gems", std::to_string(gems), "--stars",
               std::to_string(stars)});
    }

    // A key that the price list lacks ends the test with an exception.
    ProductPrice Price(PriceKey key) const { return FindPrice(economy.prices, key).value(); }

    // Copies the list's version and both prices into the order, as a client would from what it
    // shows. An order kept across a price change is therefore out of date, which the tests use on
    // purpose.
    ProductPurchaseRequest Order(PriceKey key, int quantity = 0) const
    {
        const ProductPrice price = Price(key);
        return {economy.prices.version,
                key.productType,
                key.productSeq,
                key.productPriceId,
                quantity,
                price.sc,
                price.hc,
                {},
                price.externalPurchaseCode};
    }

    /// Sets a purchase up and pays for it in the test store.
    StoreReceipt Pay(PriceKey key, const std::string& transactionId, int quantity = 0)
    {
        // The setup's purchase number travels as text inside the receipt, and it is what ties a
        // payment to its buyer. The receipt comes back unsigned, so a test can alter it before
        // signing.
        const auto setUp =
            device.Post("secure/user/product/buy/externalsetup", Order(key, quantity)).As<ProductPurchaseIdResponse>();
        return {Price(key).externalPurchaseCode, transactionId,
                engine::ToJson(PurchasePayload{std::to_string(setUp.purchaseProductId)})};
    }

    // Takes the sender as an argument, so that a player can hand in a receipt that belongs to
    // somebody else.
    static Reply Complete(const Device& from, const std::string& receipt, bool successful = true)
    {
        return from.Post("secure/user/product/buy/externalcomplete",
                         ProductExternalPurchaseResponse{.wasSuccessful = successful, .receipt = receipt});
    }

    PackResponse Packs() const { return device.Get("secure/user/cosmetic/pack/list").As<PackResponse>(); }
    // Sends back the costs from the listing; a cost that differs from the present one is refused.
    Reply BuyPack(const PackDetail& pack) const
    {
        return device.Post("secure/user/cosmetic/pack/buy", PackRequest{pack.packId, pack.scCost, pack.hcCost});
    }

    const Device device = Guest();
};

TEST_F(Store, TwentySimultaneousBuysAgainstOneBalanceGrantOne)
{
    // Holds the gems for exactly one purchase.
    SetWallet(0, Price(kCoins).hc);
    std::vector<int> statuses(20);
    {
        // The inner block ends the threads' lives: a jthread joins when it is destroyed, so all
        // answers are in before they are counted. Each thread writes to its own element of a
        // vector that no longer grows, so no lock is needed.
        std::vector<std::jthread> buyers;
        for (int& status : statuses)
            buyers.emplace_back([&] { status = device.Post("secure/user/product/buy", Order(kCoins)).status; });
    }
    EXPECT_EQ(std::ranges::count(statuses, 200), 1);
    EXPECT_EQ(std::ranges::count(statuses, 421), 19);
    EXPECT_EQ(device.Profile().sc, Price(kCoins).quantity);
    EXPECT_EQ(device.Profile().hc, 0);
}

TEST_F(Store, ABuyChecksVersionAvailabilityPriceAndBalance)
{
    SetWallet(0, 3);
    const auto buy = [&](const ProductPurchaseRequest& order) { return device.Post("secure/user/product/buy", order); };
    const Reply tooPoor = buy(Order(kCoins));
    ASSERT_EQ(tooPoor.status, 421);
    // The refusal carries the true wallet inside its error. Wrapped as a reply with the player's
    // ID, it can be read like any other answer, and it shows the 3 gems that are there.
    const Reply correction{200, engine::FromJson<ValidationErrorWData>(tooPoor.body).responseObject, device.playerId};
    EXPECT_EQ(correction.As<PlayerProductResponse>().GetItem(ProductType::CURRENCY, kGemsProductSeq)->quantity, 3);

    SetWallet(0, 1000);
    // Made before the price changes and kept, so that first its version and then its price is out
    // of date.
    ProductPurchaseRequest order = Order(kCoins);
    EXPECT_EQ(buy(Order(kGems)).status, 428);
    EXPECT_EQ(buy(Order({ProductType::NICKNAME, 1, 1})).status, 428);
    Admin({"price", "CURRENCY", "1", "1", "--gems", "7"});
    // The version is checked before the price: the old list gives 426, the new list with the old
    // price 422, and with both right 1000 - 7 leaves 993 gems.
    EXPECT_EQ(buy(order).status, 426);
    order.version = device.Launch().productVersion;
    EXPECT_EQ(buy(order).status, 422);
    order.agreedHc = 7;
    EXPECT_EQ(buy(order).As<PlayerProductResponse>().playerResponse->hc, 993);
    Admin({"price", "CURRENCY", "1", "1", "--withdraw"});
    order.version = device.Launch().productVersion;
    EXPECT_EQ(buy(order).status, 428);
}

TEST_F(Store, APaidPurchaseIsGrantedExactlyOnceWhateverHappensInBetween)
{
    const std::string receipt = Pay(kGems, "t1").Sign();
    // A second purchase that is set up and never completed, so the right one has to be found among
    // several.
    Pay(kGems, "abandoned");
    // Withdrawing the product and restarting fall between payment and delivery; neither may cost
    // the player what was paid for.
    Admin({"price", "CURRENCY", "2", "1", "--withdraw"});
    Restart();

    // The request names purchase 2, while the receipt holds the number from its own setup. The
    // receipt has to decide.
    const ProductExternalPurchaseResponse redelivered{
        .productPurchaseId = 2, .wasSuccessful = true, .receipt = receipt};
    // Three deliveries along two paths each report the same balance: the first grants, the others
    // just confirm.
    for (const char* path : {"secure/user/verify", "secure/user/product/buy/externalcomplete", "secure/user/verify"})
        EXPECT_EQ(device.Post(path, redelivered).As<PlayerProductResponse>().playerResponse->hc, Price(kGems).quantity);
}

TEST_F(Store, OnlyATrueReceiptGrantsAndOnlyToItsBuyer)
{
    const StoreReceipt paid = Pay(kGems, "t1");
    std::string tampered = paid.Sign();
    // Swaps the ID, quotes included, for one of the same length and leaves the signature as it
    // was, so nothing but the signature can give the change away.
    tampered.replace(tampered.find("\"t1\""), 4, "\"t2\"");
    // The last two are correctly signed: one names another product than its purchase, the other a
    // purchase that does not exist. A signature alone is not enough.
    for (const std::string& bad :
         {std::string(), tampered, StoreReceipt{"other_product", "t1", paid.developerPayload}.Sign(),
          StoreReceipt{paid.productId, "t1", R"({"pendingPurchaseID":"99"})"}.Sign()})
        EXPECT_EQ(Complete(device, bad).status, 423) << bad;
    // A purchase that the player broke off is no error, but it grants nothing.
    EXPECT_EQ(Complete(device, "", false).As<PlayerProductResponse>().playerResponse->hc, 0);

    const Device other = Guest("Other");
    // The wallet was emptied for the first player alone, so the other's balance has to be read
    // before it can be compared.
    const std::int64_t othersGems = other.Profile().hc;
    EXPECT_EQ(Complete(other, paid.Sign()).status, 423);
    EXPECT_EQ(other.Profile().hc, othersGems);
    // The wrong player gets 423, yet the receipt is true and its buyer receives the gems. The
    // buyer's own completion afterwards adds nothing more.
    EXPECT_EQ(device.Profile().hc, Price(kGems).quantity);
    EXPECT_EQ(Complete(device, paid.Sign()).As<PlayerProductResponse>().playerResponse->hc, Price(kGems).quantity);
}

TEST_F(Store, APackGivesEachOfItsItemsOnceAndThenIsRefused)
{
    const PackDetail pack = Packs().packs.at(0);
    EXPECT_EQ(BuyPack(pack).status, 422);
    // Enough for a hundred turns, so from here on a refusal cannot be due to the balance.
    SetWallet(100 * pack.scCost, 0);
    EXPECT_EQ(BuyPack({.packId = pack.packId, .scCost = pack.scCost - 1}).status, 422);

    std::set<int> slots;
    for (std::size_t spin = 0; spin < pack.items.size(); ++spin) {
        const auto answer = BuyPack(pack).As<BuyPackResponse>();
        // Slots count from 1 and the list from 0: slot 1 is the first item. The answer's own
        // listing must already show the item as owned.
        const PackItem& listed = answer.packsResponse.packs.at(0).items.at(answer.awardedItem.slot - 1);
        EXPECT_TRUE(listed.owned);
        EXPECT_TRUE(device.Owns({answer.awardedItem.cosmeticType, answer.awardedItem.bitPos}));
        slots.insert(answer.awardedItem.slot);
    }
    // As many different slots as turns means that no item came twice.
    EXPECT_EQ(slots.size(), pack.items.size());
    EXPECT_EQ(BuyPack(pack).status, 422);
    // Refused turns cost nothing: with eight items, 92 of the 100 prices would be left. The signed
    // size keeps the subtraction from being done in unsigned numbers.
    EXPECT_EQ(device.Profile().sc, (100 - std::ssize(pack.items)) * pack.scCost);
}

TEST(Draws, FollowTheWeightsThatAreLeft)
{
    std::array<int, 4> counts{};
    // The weights do not add up to 1, as in a pack where some items are already owned, and an
    // owned item's weight of 0 must never be drawn.
    for (int draw = 0; draw < 20'000; ++draw)
        ++counts.at(DrawByWeight({0, 0.3, 0.2, 0}));
    EXPECT_EQ(counts[0] + counts[3], 0);
    // More than eight standard deviations.
    EXPECT_NEAR(counts[1], 12'000, 600);
}

TEST_F(Store, ATimedPackExpires)
{
    SetWallet(0, 9999);
    // The epoch as the end means that the pack does not expire.
    EXPECT_EQ(Packs().packs.at(0).validUntil, engine::DateTime::UnixEpoch());
    const PackDetail timed = Packs().highLightedPacks.at(0);
    // Measured by the server's clock, and exactly up to the end: at that moment the pack is
    // already gone.
    Wait(timed.validUntil.UnixSeconds() - device.Profile().serverTime.UnixSeconds());
    EXPECT_TRUE(Packs().highLightedPacks.empty());
    EXPECT_EQ(BuyPack(timed).status, 422);
}

TEST_F(Store, ADealIsGrantedOncePerPlayerAtItsPriceAndUntilItEnds)
{
    const std::string path = "users/playerobjects/saleBundle";
    const auto buy = [&](int id, int cents) { return device.Post(path + "/buy", SaleBundleBuyRequest{id, cents}); };
    // The path lacks the "secure" part of the others, but it asks for a token all the same.
    EXPECT_EQ(Stranger().Get(path).status, 401);
    EXPECT_EQ(Stranger().Post(path + "/buy", SaleBundleBuyRequest{1}).status, 401);

    const std::vector<SaleBundle> deals = device.Get(path).As<SaleBundleResponse>().saleBundles;
    // An end of 0 ticks stands for a deal without an end.
    EXPECT_EQ(deals.at(0).end_time.ticks, 0);
    EXPECT_TRUE(deals.at(0).bundle_url_path.starts_with(device.url + "/web/"));

    const SaleBundle& paid = deals.at(2);
    EXPECT_EQ(buy(paid.bundle_id, 0).status, 422);
    // A bought deal leaves the list, and buying it again is refused even at the right price.
    EXPECT_EQ(buy(paid.bundle_id, paid.bundle_cost).As<SaleBundleResponse>().saleBundles.size(), deals.size() - 1);
    EXPECT_EQ(buy(paid.bundle_id, paid.bundle_cost).status, 422);
    EXPECT_EQ(device.Profile().hc, economy.deals.at(2).reward.hc);

    const SaleBundle& brief = deals.at(1);
    // Waits for the deal's whole length, so it is over however much of it had already passed.
    Wait(static_cast<std::int64_t>((brief.end_time - brief.start_time).TotalSeconds()));
    EXPECT_EQ(buy(brief.bundle_id, brief.bundle_cost).status, 422);
}

TEST_F(Store, TheProductCallsThatNoScreenMakesAnswerFromTheWallet)
{
    SetWallet(12, 37, 5);
    const auto owned = device.Get("secure/user/product/list").As<PlayerProductResponse>();
    EXPECT_EQ(owned.GetItem(ProductType::CURRENCY, kCoinsProductSeq)->quantity, 12);
    EXPECT_EQ(owned.GetItem(ProductType::CURRENCY, kGemsProductSeq)->quantity, 37);
    EXPECT_EQ(owned.playerResponse->hc, 37);

    const Reply useGems =
        device.Post("secure/user/product/use", ProductsUsedRequest{{{ProductType::CURRENCY, kGemsProductSeq}}});
    // Gems are listed like a product but cannot be used up like one. An empty request is accepted
    // and returns the same list as before.
    EXPECT_EQ(useGems.status, 422);
    const auto nothingUsed = device.Post("secure/user/product/use", ProductsUsedRequest{}).As<ProductsUsedResponse>();
    EXPECT_EQ(engine::ToJson(nothingUsed.productResponse), engine::ToJson(owned.productResponse));
}

/// Season 2 is on, with layout 1: tier 1, then 2, which forks into 3 - 5 and 4 - 6.
struct Season : Store {
    // A season of -1 asks for the one that is on.
    SeasonPassResponse Show(int season) const
    {
        return device.Post("secure/seasonpass/get", SeasonPassRequest{season}).As<SeasonPassResponse>();
    }

    // The plans take turns: with two of them, season 2 uses index 1 and season 3 index 0 again.
    // The tier's cost is sent along, because a claim with a wrong cost is refused.
    Reply Claim(int tier, bool premium = false, int season = 2) const
    {
        const SeasonPlan& plan = economy.seasons.plans.at((season - 1) % economy.seasons.plans.size());
        return device.Post("secure/seasonpass/claimaward",
                           SeasonPassClaimAwardRequest{season, tier, premium, plan.tiers.at(tier).starCost});
    }
};

TEST_F(Season, OneHasEndedOneIsOnAndOneIsToCome)
{
    const SeasonPassResponse current = Show(-1);
    const UnixTime now = current.playerResponse.serverTime;
    EXPECT_EQ(current.allSeasonNumbers, (std::vector{1, 2, 3}));
    // The end does not belong to the season, so two seasons in a row never overlap.
    EXPECT_TRUE(current.seasonPass.startDate <= now && now < current.seasonPass.endDate);
    EXPECT_LE(Show(1).seasonPass.endDate, now);
    EXPECT_GT(Show(3).seasonPass.startDate, now);

    // A season that is over still hands out its awards, while one to come does not, nor does it
    // sell its premium side yet.
    EXPECT_EQ(Claim(1, false, 1).status, 200);
    EXPECT_EQ(Claim(1, false, 3).status, 422);
    EXPECT_EQ(device.Post("secure/user/product/buy/externalsetup", Order(kPremium, 3)).status, 428);

    // One full length carries the clock from any point of season 2 into season 3.
    Wait(economy.seasons.lengthDays * kSecondsPerDay);
    EXPECT_EQ(Show(-1).seasonPass.seasonNumber, 3);
    EXPECT_EQ(Claim(1, false, 3).status, 200);
}

TEST_F(Season, ASwitchShowsTheSeasonAskedForWithThePlayersClaims)
{
    // Made before the switch, so there is a claim for it to show.
    ASSERT_EQ(Claim(1, false, 1).status, 200);
    const auto switched = [&](int season) {
        return device.Post("secure/seasonpass/switch", SeasonPassRequest{season}).As<SeasonPassResponse>();
    };
    for (const int season : {1, 3})
        EXPECT_EQ(engine::ToJson(switched(season).seasonPass), engine::ToJson(Show(season).seasonPass));
    EXPECT_EQ(switched(-1).seasonPass.seasonNumber, 2);

    // Kept in a variable because the search below returns a position in it, which a temporary list
    // would not outlive. Tier 1 can appear on both sides, hence the test for the side as well.
    const std::vector<SeasonPassTiers> tiers = switched(1).seasonPass.tiers;
    const auto first =
        std::ranges::find_if(tiers, [](const auto& tier) { return tier.awardTier == 1 && !tier.isPremium; });
    ASSERT_NE(first, tiers.end());
    EXPECT_TRUE(first->claimed);
}

TEST_F(Season, AClaimNeedsAnOpenTierStarsAndPremiumForThatSide)
{
    EXPECT_EQ(Claim(1, true).status, 422);
    // Tier 1 works with no stars in the wallet, but not twice; tier 2 is open by then and fails
    // for want of stars.
    EXPECT_EQ(Claim(1).status, 200);
    EXPECT_EQ(Claim(1).status, 422);
    EXPECT_EQ(Claim(2).status, 422);

    const int gemsAStar = economy.seasons.gemCostOfSingleStar;
    SetWallet(0, 200 * gemsAStar);
    const auto buyStars = [&](int cost, int stars) {
        return device.Post("secure/seasonpass/purchasestars", SeasonPassBuyStarsRequest{cost, stars});
    };
    // The cost must fit the number of stars. The negative order fits, but it would turn stars into
    // gems and is refused for its sign.
    EXPECT_EQ(buyStars(1, 200).status, 422);
    EXPECT_EQ(buyStars(-10 * gemsAStar, -10).status, 422);
    EXPECT_EQ(buyStars(200 * gemsAStar, 200).As<PlayerResponse>().stars, 200);

    // Stars are plentiful now, so this refusal comes from the path: 3 follows 2, which is not
    // claimed yet.
    EXPECT_EQ(Claim(3).status, 422);
    EXPECT_EQ(device.Post("secure/seasonpass/claimaward", SeasonPassClaimAwardRequest{2, 2, false, 0}).status, 422);
    EXPECT_EQ(Claim(2).As<SeasonPassResponse>().playerResponse.stars,
              200 - economy.seasons.plans.at(1).tiers.at(2).starCost);
    // Past the fork, 4 needs just 2, but 5 lies behind 3 on the other branch and stays closed.
    EXPECT_EQ(Claim(4).status, 200);
    EXPECT_EQ(Claim(5).status, 422);

    // The quantity 2 makes this the premium side of season 2; season 1 stays without it, and a
    // second purchase for season 2 is refused.
    Complete(device, Pay(kPremium, "t1", 2).Sign());
    EXPECT_TRUE(Show(2).seasonPass.isPremiumOwned);
    EXPECT_FALSE(Show(1).seasonPass.isPremiumOwned);
    EXPECT_EQ(Claim(1, true).status, 200);
    EXPECT_EQ(Claim(6, true).status, 422);
    EXPECT_EQ(device.Post("secure/user/product/buy/externalsetup", Order(kPremium, 2)).status, 428);
}

TEST_F(Season, APackDiscountLowersTheNextPackOnly)
{
    SetWallet(9999, 0, 999);
    const int fullPrice = Packs().packs.at(0).scCost;
    // Walks the branch through 3 and 5, after which the discount is in force.
    for (const int tier : {1, 2, 3, 5})
        ASSERT_EQ(Claim(tier).status, 200);
    const PackDetail cheaper = Packs().packs.at(0);
    // Multiplies before dividing, since 80 / 100 in whole numbers would be 0. A price of 250
    // becomes 200.
    EXPECT_EQ(cheaper.scCost, fullPrice * 80 / 100);
    EXPECT_EQ(BuyPack(cheaper).As<BuyPackResponse>().packsResponse.packs.at(0).scCost, fullPrice);
}

TEST_F(Season, TheEndlessTierRepeatsAndItsPrizeWasAlwaysOnTheWheel)
{
    SetWallet(0, 0, 99'999);
    SeasonPassEndlessTierData wheel = Show(2).seasonPass.seasonPassEndlessTierData.value();
    // Reads the cost from the wheel at the time of the call, so it follows each update made in the
    // loop below.
    const auto spin = [&] {
        return device.Post("secure/seasonpass/claimendless", SeasonPassClaimEndlessRequest{2, wheel.starCost});
    };
    // The wheel stays shut, in spite of the many stars, until a branch has been claimed to its
    // end.
    EXPECT_EQ(spin().status, 422);
    for (const int tier : {1, 2, 3, 5, 7, 8, 10, 12})
        ASSERT_EQ(Claim(tier).status, 200);

    std::int64_t stars = device.Profile().stars;
    for (int turn = 0; turn < 80; ++turn) {
        const auto won = spin().As<SeasonPassClaimEndlessResponse>();
        // Compares with the wheel as it was shown before this spin, so the wheel may be replaced
        // only after the check. A title is matched without its position.
        EXPECT_TRUE(std::ranges::any_of(wheel.endlessItems, [&](const SeasonPassEndlessItemData& item) {
            return item.awardType == won.awardedItemType && item.qty == won.awardedItemQty &&
                   (item.awardType == SeasonPassAwardType::Title || item.bitPos == won.awardedItemBitPos);
        }));
        // Lowers the expected balance by the cost that was shown, turn by turn, so a wrong charge
        // fails in the turn where it happens.
        EXPECT_EQ(won.playerResponse.stars, stars -= wheel.starCost);
        wheel = won.seasonPassEndlessTierData.value();
    }
}

} // namespace
} // namespace backend

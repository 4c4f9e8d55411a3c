/*
 * Tests the wallet's coin label against profile updates: when a new balance is written at once,
 * when it is counted up, and what the static calls do once the object is gone. SetCoins changes
 * the global player profile and raises its event, and the label's text is then read at chosen
 * moments.
 */
#include "game/store/wallet/CurrencyCounts.h"

#include "engine/ui/Text.h"
#include "game/server/SessionTest.h"

namespace game {
namespace {

class Wallet : public SessionTest {
protected:
    Wallet()
    {
        // Set before the spawn, so that the label has 1,000 to start its first count from.
        SetCoins(1000);
        wallet = Spawn(R"(
CurrencyCounts: {softCurrency: Coins, hardCurrency: Gems, starsCurrency: Stars, streamEffect: Stream,
                 softCurrencyStreamEnd: Coins, hardCurrencyStreamEnd: Gems, starsCurrencyStreamEnd: Stars}
children:
  Coins: {Text: {}}
  Gems: {Text: {}}
  Stars: {Text: {}}
  Stream: {ObjectStreamEffect: {streamedObject: Item}, children: {Item: {}}}
)")
                     ->GetComponent<CurrencyCounts>();
    }

    static void SetCoins(std::int64_t coins)
    {
        GameManager::Instance()->playerProfile.sc = coins;
        GameManager::Instance()->PlayerProfileUpdated.Raise();
    }
    std::string Coins() const { return wallet->mSoftCurrency->GetText(); }

    Ref<CurrencyCounts> wallet;
};

TEST_F(Wallet, OnlyAnArmedGainIsCountedUp)
{
    CurrencyCounts::TickupNextUpdate();
    SetCoins(1500);
    // The label still reads 1,000 at 0.7 seconds, is between the two values at 1.5 and has arrived
    // by 2.4.
    RunFor(0.7);
    EXPECT_EQ(Coins(), "1,000");
    RunFor(0.8);
    EXPECT_GT(Coins(), "1,000");
    EXPECT_LT(Coins(), "1,500");
    RunFor(0.9);
    EXPECT_EQ(Coins(), "1,500");

    // The first gain used up the arming, so this one is written at once. A loss is written at once
    // even when armed.
    SetCoins(1600);
    EXPECT_EQ(Coins(), "1,600");
    CurrencyCounts::TickupNextUpdate();
    SetCoins(20);
    EXPECT_EQ(Coins(), "20");
}

TEST_F(Wallet, TheSameValueLeavesACountRunningAndAnotherEndsIt)
{
    CurrencyCounts::TickupNow(1500);
    RunFor(1.2);
    SetCoins(1500);
    EXPECT_LT(Coins(), "1,500");
    SetCoins(1400);
    // Long enough for the old count to have ended on 1,500 if it were still running.
    RunFor(3);
    EXPECT_EQ(Coins(), "1,400");
}

TEST_F(Wallet, ADestroyedOneIsNotTouched)
{
    Destroy(wallet->Object());
    RunFor(0.1);
    EXPECT_NO_THROW(CurrencyCounts::StreamAndTickupNextUpdate(CurrencyCounts::CurrencyType::Soft, {}));
    EXPECT_NO_THROW(CurrencyCounts::TickupNow());
}

} // namespace
} // namespace game

#pragma once

#include "game/Prelude.h"

namespace protocol {
struct PackDetail;
struct ProductPurchaseRequest;
struct SeasonPassBuyStarsRequest;
} // namespace protocol

namespace game {

struct GameStateInProgress;

/// Reports what players do to the analytics service.
class AnalyticsManager {
public:
    static void SendGameLaunchAnalytics() {}
    static void Navigation(const std::string& /*aScreenName*/, int /*aSecondsSpentOnScreen*/) {}
    static void GameEnd(int /*aScoreFromBestBot*/) {}
    static void SeasonPassSkipTier(const SeasonPassBuyStarsRequest&) {}
    static void ShareGame() {}
    static void PurchaseRequest(const ProductPurchaseRequest&) {}
    static void PurchasePack(const PackDetail&) {}
    static void DNFGame(const GameStateInProgress&) {}
    static void GameStart(bool /*aPlayingWithFriends*/, int /*aNumberOfBots*/) {}
};

} // namespace game

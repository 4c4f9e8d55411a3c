/*
 * Assembles the profile that the game shows for a player, and handles nickname changes, feedback
 * and uploaded logs. The handlers work on call.player, and those for nicknames and feedback answer
 * with a fresh ProfileOf, so the game sees the new state at once. Requests meant to be delivered
 * once are cleared from the player as they are put into a profile.
 */
#include "backend/accounts/Profile.h"

#include "backend/economy/Cosmetics.h"
#include "backend/economy/FreeCoins.h"
#include "backend/economy/Matches.h"
#include "backend/economy/PriceList.h"
#include "backend/economy/Tasks.h"
#include "backend/economy/Wallet.h"
#include "backend/social/News.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "protocol/records/Logs.h"

#include <fstream>

namespace backend {
namespace {

using namespace protocol;
using NicknameStatus = BFM_Enums::NicknameStatus;

/// What a seat record can carry.
constexpr std::size_t kLongestNicknameBytes = 29;
constexpr std::size_t kLongestFeedbackBytes = 4000;
// Accepted in place of a rating, beside 1 to 5; a 0 is refused.
constexpr std::int32_t kNeverAskAgain = -1;
constexpr std::int32_t kMostStars = 5;
constexpr std::uintmax_t kLargestRemoteLogBytes = 16 * 1024 * 1024;

// A free change costs nothing. Otherwise the price list must have an entry for nicknames and the
// player's status must allow a paid change; a missing price or another status is refused.
Cost NicknameCost(Call& call)
{
    if (call.player.nicknameStatus == NicknameStatus::PLAYER_CHANGE_FOR_FREE)
        return {};
    const std::optional<ProductPrice> price =
        FindPrice(CurrentPrices(call.db, call.economy), {BFM_Enums::ProductType::NICKNAME, 1, 1});
    Demand(price && call.player.nicknameStatus == NicknameStatus::PLAYER_CHANGE_FOR_COST,
           "Your nickname cannot be changed.", "nickname");
    return {price->sc, price->hc};
}

PlayerResponse SetNickname(Call& call, const PlayerNicknameUpdateRequest& request)
{
    // The cost is worked out before the new name is compared, so a player whose status forbids
    // changes is refused even for the name already held.
    const Cost cost = NicknameCost(call);
    const std::string nickname =
        AcceptedNickname(call.economy.rules, request.nickname, PlayerResponse::sMinNicknameChars);
    // A request repeated after a lost answer costs nothing more.
    if (nickname != call.player.nickname) {
        // The charge comes before the change, and takes the prices that the player agreed to along
        // with the actual cost. Afterwards the status asks for payment, so a free change is used
        // up by the first new name.
        Charge(call, cost, {request.agreedSc, request.agreedHc});
        call.player.nickname = nickname;
        call.player.nicknameStatus = NicknameStatus::PLAYER_CHANGE_FOR_COST;
    }
    return ProfileOf(call);
}

PlayerResponse GiveFeedback(Call& call, const FeedbackRequest& request)
{
    Demand(request.rating == kNeverAskAgain || (request.rating >= 1 && request.rating <= kMostStars),
           "A rating is one to five stars.", "rating");
    Demand(request.feedback.size() <= kLongestFeedbackBytes, "That is too long to send.", "feedback");
    call.db.Run("REPLACE INTO feedback VALUES (?, ?, ?, ?)", call.player.lifeId, request.rating, request.feedback,
                call.db.Now());
    // This is set for "never ask again" too, not just for a real rating.
    call.player.providedFeedback = true;
    return ProfileOf(call);
}

/// One JSON object a line, so that no message can pose as another entry.
void StoreRemoteLog(Call& call, const LogRequestContainer& request)
{
    // The file is named after the public id, because the full player id contains the cipher key.
    const std::filesystem::path file = call.dataFolder / "remote-logs" / (call.player.PublicId() + ".jsonl");
    create_directories(file.parent_path());
    // The size is checked before writing, so one upload may carry the file past the limit, and the
    // next one moves it aside. The rename replaces an earlier ".old", which leaves at most two
    // files for each player.
    if (exists(file) && file_size(file) > kLargestRemoteLogBytes)
        rename(file, std::filesystem::path(file) += ".old");

    std::ofstream log(file, std::ios::app);
    for (const LogRequest& entry : request.logRequests)
        log << engine::ToJson(entry) << '\n';
    // A file that could not be opened is noticed here too, since the stream then stays in its
    // failed state.
    if (!log.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

PlayerResponse ProfileOf(Call& call, Deliver deliver)
{
    Player& player = call.player;
    const Rules& rules = call.economy.rules;
    const std::int32_t bracket = BracketOf(call);
    PlayerResponse profile{
        .sc = player.sc,
        .hc = player.hc,
        .stars = player.stars,
        .serverTime = UnixTime::FromSeconds(call.db.Now()),
        .accountVerified = player.emailVerified,
        .notificationIndicator = UnreadNewsCount(call),
        .remoteLogEndAt = UnixTime::FromSeconds(player.remoteLogEndAt),
        .playerTypeId = player.playerType,
        .providedFeedback = player.providedFeedback,
        .forceAds = player.forceAds,
        .playerBracket = bracket,
        .fallbackBrackets = FallbackBrackets(rules, bracket),
        .emotes = EmoteSlotsOf(call),
        .playerName = player.nickname,
        .skin = player.skin,
        .outfit = player.outfit,
        .title = player.title,
        .banner = player.banner,
        .portal = player.portal,
        .blaster = player.blaster,
        .idleStartTime = UnixTime::FromSeconds(player.idleSince),
        .idleMaxEndTime = UnixTime::FromSeconds(IdleFullAt(call)),
        .nextIdleScAward = IdleIncome(call),
        .nextAdScAward = NextAdAward(call),
        .nicknameStatus = player.nicknameStatus,
        .tasks = TasksOf(call),
    };
    // std::exchange reads each flag and clears it, so the next profile no longer carries it. With
    // Deliver::Nothing the flags stay set on the player and wait for a later answer.
    if (deliver != Deliver::Nothing) {
        profile.sendRemoteLog = std::exchange(player.sendRemoteLog, false);
        profile.forceIAPConfirm = std::exchange(player.forceIAPConfirm, false);
    }
    if (deliver == Deliver::RequestsAndNews)
        profile.criticalPopUpNews = TakeCriticalNews(call);
    return profile;
}

std::string AcceptedNickname(const Rules& rules, const std::string& wanted, std::size_t shortest)
{
    // Nickname refusals carry a status of their own, so they are thrown here and not through
    // Demand.
    const auto refuseIf = [](bool condition, const std::string& message) {
        if (condition)
            throw Refusal(RestResponse::NICKNAME_VALIDATION_ERROR, message, "nickname");
    };
    // The limits apply to the trimmed name, which is also what is returned.
    std::string nickname(engine::Trim(wanted));
    const std::size_t length = engine::Utf8::Utf16Length(nickname);
    refuseIf(length < shortest || length > PlayerResponse::sMaxNicknameChars,
             fmt::format("A nickname has {} to {} characters.", shortest, PlayerResponse::sMaxNicknameChars));
    // Characters and bytes are limited separately: ten characters of three UTF-8 bytes each make
    // 30 bytes, one too many.
    refuseIf(nickname.size() > kLongestNicknameBytes, "That nickname is too long for your banner.");
    // Angle brackets would be taken for colour markup on other players' screens.
    refuseIf(!engine::MatchesPattern(nickname, R"([^<>\p{C}\p{Zl}\p{Zp}]*)"),
             "That nickname has a character that cannot be shown.");

    // The invariant culture keeps the result independent of the server's locale. The blocked words
    // are compared with the lower-case name and should be lower case themselves; one inside a
    // longer word is refused as well.
    const std::string lowerCase = engine::ToLower(nickname, engine::Culture::Invariant());
    for (const std::string& word : rules.blockedWords)
        refuseIf(engine::Contains(lowerCase, word), "Please choose another nickname.");
    return nickname;
}

void AddProfileEndpoints(Api& api)
{
    api.Post("secure/user/setplayernickname", SetNickname);
    api.Post("secure/user/feedback", GiveFeedback);
    api.Post("secure/errorlog", StoreRemoteLog);
}

} // namespace backend

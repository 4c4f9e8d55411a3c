#include "backend/lobby/LobbyService.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

using namespace engine;

class Lobbies : public ::testing::Test {
protected:
    static OnlineCaller As(std::string playerId) { return {std::move(playerId), "localhost"}; }

    Lobby Open(const char* host, bool isPrivate, const char* bracket = "1")
    {
        return service.Create(As(host), {"n", 4, isPrivate, {{"b", {bracket, LobbyIndex::N1}}, {"s", {"0"}}}});
    }

    template <class F>
    static std::optional<OnlineReason> RefusalOf(F request)
    {
        try {
            request();
            return std::nullopt;
        } catch (const OnlineRefusal& refusal) {
            return refusal.reason;
        }
    }

    ManualClock clock;
    int matchStarts = 0;
    LobbyService service{clock, [this](const Lobby&) { ++matchStarts; }};
};

TEST_F(Lobbies, QuickJoinFillsAPublicLobbyThatMatchesEveryFilter)
{
    const Lobby wanted = Open("host", false, "7");
    Open("private", true, "7");
    Open("other", false, "8");
    const QuickJoinRequest bracket7{{{"7", LobbyIndex::N1}}};

    const QuickJoinRequest unindexed{{{"7", LobbyIndex::N1}, {"0", LobbyIndex::N2}}};
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("a"), unindexed); }), OnlineReason::NoOpenLobbies);
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("host"), bracket7); }), OnlineReason::NoOpenLobbies);
    for (const char* player : {"a", "b", "c"})
        EXPECT_EQ(service.QuickJoin(As(player), bracket7).id, wanted.id);
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("d"), bracket7); }), OnlineReason::NoOpenLobbies);
}

TEST_F(Lobbies, JoiningByCodeSaysWhyItFails)
{
    const Lobby lobby = Open("host", true);
    std::string typed = " " + lobby.code;
    std::ranges::transform(typed, typed.begin(), [](char letter) { return char(std::tolower(letter)); });
    const struct {
        const char* player;
        std::string code;
        std::optional<OnlineReason> refusal;
    } cases[] = {
        {"a", "BCD", OnlineReason::ValidationError},
        {"a", "AEIOU!", OnlineReason::InvalidJoinCode},
        {"a", lobby.code == "BBBBBB" ? "CCCCCC" : "BBBBBB", OnlineReason::LobbyNotFound},
        {"host", lobby.code, OnlineReason::AlreadyHost},
        {"a", typed, {}},
        {"a", lobby.code, {}},
        {"b", lobby.code, {}},
        {"c", lobby.code, {}},
        {"d", lobby.code, OnlineReason::LobbyFull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalOf([&] { service.JoinByCode(As(c.player), {c.code}); }), c.refusal) << c.player << c.code;
}

TEST_F(Lobbies, OnlyTheHostRulesAndOnlyMembersSeeAPrivateLobby)
{
    const Lobby lobby = Open("host", true);
    service.JoinByCode(As("a"), {lobby.code});
    service.JoinByCode(As("b"), {lobby.code});
    const std::function<void()> forbidden[] = {
        [&] {
            service.Update(As("a"), {lobby.id, false, {}});
        },
        [&] { service.Heartbeat(As("a"), {lobby.id}); },
        [&] { service.Delete(As("a"), {lobby.id}); },
        [&] {
            service.RemovePlayer(As("a"), {lobby.id, "b"});
        },
        [&] {
            service.RemovePlayer(As("a"), {lobby.id, "host"});
        },
        [&] { service.Get(As("stranger"), {lobby.id}); },
        [&] { service.Reconnect(As("stranger"), {lobby.id}); },
    };
    for (const auto& request : forbidden)
        EXPECT_EQ(RefusalOf(request), OnlineReason::Forbidden);

    service.RemovePlayer(As("a"), {lobby.id, "a"});
    service.RemovePlayer(As("host"), {lobby.id, "a"});
    EXPECT_EQ(service.Reconnect(As("b"), {lobby.id}).playerIds, (std::vector<std::string>{"host", "b"}));
    EXPECT_EQ(service.Joined(As("b"), {}), std::vector{lobby.id});
    service.RemovePlayer(As("host"), {lobby.id, "host"});
    EXPECT_TRUE(service.Joined(As("b"), {}).empty());
}

TEST_F(Lobbies, AnUpdateMergesAdvancesTheTimeAndCountsEachMatchStartOnce)
{
    Lobby last = Open("host", true, "3");
    for (const char* state : {"1", "1", "0", "1"}) {
        const Lobby updated = service.Update(As("host"), {last.id, {}, {{"s", {state, LobbyIndex::N2}}}});
        EXPECT_GT(updated.lastUpdated, last.lastUpdated);
        last = updated;
    }
    EXPECT_EQ(matchStarts, 2);
    EXPECT_EQ(last.data.at("b").value, "3");
    EXPECT_TRUE(last.isPrivate);

    const UpdateLobbyRequest invalid{last.id, false, {{"b", {"three", LobbyIndex::N1}}}};
    EXPECT_EQ(RefusalOf([&] { service.Update(As("host"), invalid); }), OnlineReason::ValidationError);
    EXPECT_TRUE(service.Get(As("host"), {last.id}).isPrivate);
}

TEST_F(Lobbies, ALobbyWithoutHeartbeatsExpires)
{
    const Lobby kept = Open("host", false);
    const Lobby abandoned = Open("gone", false);
    for (int beat = 0; beat < 4; ++beat) {
        clock.Advance(15);
        service.Heartbeat(As("host"), {kept.id});
    }
    EXPECT_EQ(RefusalOf([&] { service.Get(As("gone"), {abandoned.id}); }), OnlineReason::LobbyNotFound);
}

} // namespace
} // namespace backend

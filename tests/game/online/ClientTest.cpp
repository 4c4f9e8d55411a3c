/*
 * Runs the game as an online client against a host whose messages the test writes itself. SetUp
 * opens the host before the client starts; after that HostSays delivers messages, Welcome hands
 * over the seat list, and LoseHost cuts the link. What the client sends back, its seats and the
 * reason left for the menu are then checked.
 */
#include "game/online/OnlineTest.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

using Reason = ZRNetworkSceneManager::DisconnectToMainMenuReason;

/// The game as client 1 of a host that the test plays by hand.
class OnlineClient : public OnlineTest {
protected:
    static constexpr std::uint16_t kSessionId = 1;

    void SetUp() override
    {
        assets.Add(NavigationManager::kMenuScene, "{}");
        NavigationManager::Initialize(session);
        host = wires.Host();
        host->Open();
        NetworkManager::Instance()->SetTransport(wires.Client());
        ASSERT_TRUE(NetworkManager::Instance()->StartClient());
        Settle();
    }

    void HostSays(const peer::ToClient& message)
    {
        host->Send(1, ToWire(ToWire(message)));
        Settle();
    }

    void Welcome()
    {
        const std::vector<NetworkPlayerInfo> seats{{.mPlayerNumber = 1, .mName = "friend"}};
        HostSays(peer::Welcome{{{kSessionId, kHostClientId, "ZRNetworkSceneManager", ToWire(seats)}}});
    }

    void LoseHost()
    {
        // Destroying the host's end of the wire is how the link breaks; no farewell message is
        // sent.
        host.reset();
        Settle();
    }

    static std::optional<Reason> ReasonGivenToMenu()
    {
        return NavigationManager::GetNodeValue<Reason>(NodeKey::DisconnectedReason);
    }

    std::unique_ptr<Transport> host;
};

TEST_F(OnlineClient, SendsItsRecordTakesTheSeatItIsGivenAndGoesHomeWithoutAHost)
{
    // Takes whatever the client sent while connecting off the queue, so that the first entry after
    // Welcome is its reply.
    host->Poll();
    Welcome();
    const NetworkPlayerInfo sent{.mClientId = 1, .mPlayerNumber = 1, .mName = "host", .mLifeId = 7};
    EXPECT_EQ(host->Poll().at(0).bytes,
              ToWire(ToWire(peer::ToHost(peer::Synchronised{})),
                     ToWire(peer::ToHost(peer::Call{kSessionId, kAddPlayerInfo, ToWire(sent)}))));
    // Being welcomed gives no seat yet. The client has one only once the host adds a record with
    // its client id, here as seat 3.
    EXPECT_EQ(online->mLocalPlayerNumber, kNoSeat);
    EXPECT_EQ(online->GetClientIdFromPlayerNumber(1), kHostClientId);

    HostSays(peer::Change{kSessionId, 0, ToWire(ListChange::Add, 1, NetworkPlayerInfo{1, 3})});
    HostSays(
        peer::Change{kSessionId, 0, ToWire(ListChange::Add, 2, NetworkPlayerInfo{.mPlayerNumber = 2, .mIsBot = true})});
    // Position 7 lies beyond a list of three, and removing it must change nothing.
    HostSays(peer::Change{kSessionId, 0, ToWire(ListChange::Remove, 7, NetworkPlayerInfo{})});
    EXPECT_EQ(online->mPlayerInfos.Count(), 3);
    EXPECT_TRUE(online->IsPlayerOwnerOfPlayer(3));
    EXPECT_FALSE(online->IsPlayerOwnerOfPlayer(2));

    LoseHost();
    EXPECT_FALSE(online);
    EXPECT_FALSE(NetworkManager::Instance());
    EXPECT_EQ(NavigationManager::getCurrentLocation(), NavigationManager::mainMenuNode);
    EXPECT_EQ(ReasonGivenToMenu(), Reason::Unknown);
}

TEST_F(OnlineClient, ARefusalIsLeftToWhoeverStartedTheClient)
{
    // The link is lost before any Welcome, so the session stays and no reason is left for the
    // menu.
    LoseHost();
    EXPECT_TRUE(online);
    EXPECT_EQ(ReasonGivenToMenu(), std::nullopt);
}

TEST_F(OnlineClient, KeepsItsResultsWhenTheHostLeavesAfterTheLastRound)
{
    Welcome();
    online->SetDisconnectBehavior(ZRNetworkSceneManager::DisconnectBehavior::DoNothing);
    LoseHost();
    EXPECT_EQ(Seats(), "1:friend");
    EXPECT_EQ(ReasonGivenToMenu(), std::nullopt);
}

TEST_F(OnlineClient, FiveIdleMinutesEndTheSession)
{
    Spawn("NoInputTimerManager: {}");
    // Switching the session object off and on must not stop the idle limit from ending it.
    online->SetEnabled(false);
    online->SetEnabled(true);
    // The session must outlast 295 s and end within the 15 s after that, which brackets the 300 s
    // limit.
    RunFor(295);
    EXPECT_TRUE(online);
    EXPECT_TRUE(RunUntil([this] { return !online; }, 15));
    EXPECT_EQ(ReasonGivenToMenu(), Reason::Inactivity);
}

} // namespace
} // namespace game

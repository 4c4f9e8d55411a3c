/*
 * Sets up a signed-in host game on in-memory wires, with raw peers as the other players. The
 * constructor prepares the templates and starts the session, but Host has to run before a peer can
 * knock. Knock and Seat both end in Settle, which alternates frames with the peers' pumping, so
 * the host's answer is in when they return.
 */
#include "game/online/OnlineTest.h"

#include "game/content/BF_AssetServer.h"

namespace game {

OnlineTest::OnlineTest()
{
    SignIn();
    session->playerProfile.playerName = "host";
    // The bot names include the host's own, so a bot that took a seated player's name would be
    // noticed.
    Spawn("BF_AssetServer: {}")->GetComponent<BF_AssetServer>()->BotDatabase =
        std::make_shared<BotDatabaseSO>(FromJson<BotDatabaseSO>(R"({"Names": ["host", "Bo", "Jo"]})"));
    Spawn("NetworkEmoteManager: {}");

    assets.Add("Player", "NetworkComponent: {}");
    assets.Add("Network", "NetworkManager: {playerTemplate: Player}");
    assets.Add("Lobbies", "LobbyManager: {}");
    assets.Add("Session", "{ZRNetworkSceneManager: {NetworkManagerPrefab: /Network, LobbyManagerPrefab: /Lobbies},"
                          " NetworkSceneLoader: {}}");
    session->ZRNetworkManagerPrefab = world.Assets().LoadTemplate("Session");
    ZRNetworkSceneManager::StartSession();
    online = ZRNetworkSceneManager::Instance();
}

OnlineTest::~OnlineTest()
{
    ZRNetworkSceneManager::EndSession();
}

void OnlineTest::Host()
{
    NetworkManager::Instance()->SetTransport(wires.Host());
    ASSERT_TRUE(NetworkManager::Instance()->StartHost());
}

RawPeer& OnlineTest::Knock(int lifeId, bool stalls)
{
    // Adding at the end of a deque leaves references to the earlier peers valid, and tests hold
    // several at once.
    peers.emplace_back(wires.Client(), std::to_string(lifeId), stalls);
    Settle();
    return peers.back();
}

RawPeer& OnlineTest::Seat(int lifeId)
{
    RawPeer& peer = Knock(lifeId);
    peer.Call("ZRNetworkSceneManager", kAddPlayerInfo, NetworkPlayerInfo{.mName = fmt::format("guest{}", lifeId)});
    Settle();
    return peer;
}

void OnlineTest::Settle()
{
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        for (RawPeer& peer : peers)
            peer.Pump();
    }
}

std::string OnlineTest::Seats() const
{
    std::vector<std::string> seats;
    for (const NetworkPlayerInfo& seat : online->mPlayerInfos)
        seats.push_back(fmt::format("{}:{}", seat.mPlayerNumber, seat.mIsBot ? "bot" : seat.mName.Text()));
    return fmt::format("{}", fmt::join(seats, " "));
}

} // namespace game

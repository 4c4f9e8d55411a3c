#pragma once

#include "engine/net/shared/RemoteCall.h"
#include "engine/net/shared/Replicated.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/online/session/LobbyManager.h"
#include "game/ui/navigation/IBackButtonOverride.h"

namespace engine {
class Text;
}

namespace protocol {
struct PlayerResponse;
}

namespace game {

class FriendsSceneController;
class MatchmakingPlayerListItem;
class ModalPanel;
struct RestResponseError;

struct NetworkPlayerReady {
    std::uint8_t mPlayerNumber = 0;
    bool mIsReady = false;

    bool operator==(const NetworkPlayerReady&) const = default;
};
BOOST_DESCRIBE_STRUCT(NetworkPlayerReady, (), (mPlayerNumber, mIsReady))

/// The panel between the menus and a match: the ways of playing, and then the lobby with its four pedestals. The host
/// decides when the match starts, and on which levels; the others show what it decides.
class MatchmakingSceneController final : public NetworkComponent, public IBackButtonOverride {
public:
    enum class PlayType {
        /// A public quick match.
        PlayAlone,
        /// A private lobby for friends.
        HostWaitForJoin,
        /// That lobby goes public, to be topped up.
        HostAllFriendsReady,
        JoinWithCode,
        /// Back to the friends' lobby after a match.
        ResetAfterGame,
        NONE,
    };
    BOOST_DESCRIBE_NESTED_ENUM(PlayType, PlayAlone, HostWaitForJoin, HostAllFriendsReady, JoinWithCode, ResetAfterGame,
                               NONE)

    Ref<SceneObject> mPlaySelectScreen;
    Ref<SceneObject> mSearchingScreen;
    Ref<Text> mStatusText;
    Ref<SceneObject> mFriendOnlyOptions;
    /// Only the host sees it.
    Ref<SceneObject> mFriendOnlyStartButton;
    Ref<Text> mFriendOnlyJoinCodeText;
    Ref<Text> mFriendOnlyCopyText;
    Ref<SceneObject> mPlayerReadyButton;
    Ref<Text> mPlayerReadyButtonText;
    Ref<SceneObject> mAllFriendsReadyTimerSection;
    Ref<Text> mAllFriendReadyStartTimerText;
    Ref<SceneObject> mGameStartTimerSection;
    Ref<Text> mGameStartTimerText;
    Ref<SceneObject> mEmoteButton;
    Ref<SceneObject> mSlotTemplate;
    Ref<SceneObject> mPlayerListParent;
    Ref<FriendsSceneController> mFriendsSceneController;

    void OnButtonPlay();
    void OnButtonInviteFriend();
    void OnButtonJoinFriend();
    void OnButtonCopyLobbyCode();
    void OnButtonPlayerReady();
    void OnButtonSettings();
    void OnButtonInfoCompetitive();
    void OnButtonInfoCasual();
    void JoinWithCode(std::string code);
    /// On the host: counts down to the match, ready or not, and lets bots take the free seats.
    void GameStartCountdown();

    bool handleBackButton() override;

private:
    using LobbyResult = LobbyManager::LobbyResult;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSpawn() override;
    void OnDespawn() override;

    void ShowChoices();
    void FollowNodeData();
    void OnSubmitJoinCode(const std::string& code);
    MatchmakingPlayerListItem& Slot(std::uint8_t playerNumber) const;
    void OnPlayerListChange(const NetworkListEvent<NetworkPlayerInfo>& change);
    void ShowPlayerListItem(const NetworkPlayerInfo& player);
    /// On the host of a lobby that counts down to its match: tells the lobby service whether any seat is free.
    void ShowLobbyFullness();
    void RefreshDisplay(PlayType aOverrideDisplay);
    void ShowCopyHint();
    void CloseLobby();

    // Finding a lobby.
    Task<> PlayMultiplayer(PlayType type);
    /// When it is not, it asks the server, and the answer runs `PlayMultiplayer` again.
    bool BracketUpToDate();
    void PlayStartSuccess(const PlayerResponse& profile);
    void PlayStartError(const RestResponseError& error);
    Task<LobbyResult> EnterLobby(PlayType type);
    /// `Success` with no lobby held when none was open.
    Task<LobbyResult> TryJoinBrackets();
    Task<LobbyResult> QuickMatch();
    Task<LobbyResult> GoPublic();
    Sequence ShowLobbyOnceSeated();
    void ErrorAndBack(LobbyResult result, std::string aOverrideError = {});
    Task<> OnClientDisconnectCallback();

    // Readying up and starting.
    void SetThisPlayerReady(bool ready);
    void MarkReady(ClientId sender, bool aReady);
    void RemoveReadyMark(std::uint8_t playerNumber);
    void OnReadyListChange(const NetworkListEvent<NetworkPlayerReady>& change);
    void UpdatePlayersReady();
    void ShowPlayerReady(const NetworkPlayerReady& mark);
    void StartFriendsCountdown();
    Sequence AllFriendsReadyCountdown();
    void ShowPublicLobby();
    Sequence WaitForOtherPlayersAndStart();
    void OnStartTimerValueChange(std::uint8_t previous, std::uint8_t seconds);
    void FillWithBots();
    void FillNextBot();
    Task<> StartGame();
    void OpenLevelReveal(const std::vector<int>& levelIds);

    ClientCall<> LobbyPublicUpdateClientRpc{this, 1459584950, &MatchmakingSceneController::ShowPublicLobby};
    engine::ServerCall<bool> PlayerReadyServerRpc{this, 3898791675, &MatchmakingSceneController::MarkReady};
    ClientCall<> StartAllFriendsReadyCountdownClientRpc{this, 1284189526,
                                                        &MatchmakingSceneController::StartFriendsCountdown};
    ClientCall<Present<std::vector<int>>> GameStartClientRpc{this, 1296406179,
                                                             &MatchmakingSceneController::OpenLevelReveal};
    NetworkList<NetworkPlayerReady> mPlayersReady{this};
    NetworkVariable<std::uint8_t> mGameStartTimer{this};

    PlayType mPlayType = PlayType::PlayAlone;
    std::string mInputtedJoinCode;
    bool mThisPlayerReady = false;
    SequenceHandle mFriendsCountdown;
    SequenceHandle mStartCountdown;
    std::vector<Ref<MatchmakingPlayerListItem>> mPlayerListItems;
    bool mWasSpawned = false;
    int mRetryCount = 0;
    /// The lobbies that a quick match has been turned away from.
    std::vector<std::string> mRefusedLobbyIds;
    Ref<ModalPanel> mQuitPopup;
    /// On the host: the ready marks no longer decide anything.
    bool mReadyUpOver = false;
    /// On the host: everyone was ready, and nobody has cancelled since.
    bool mAllReadyCalled = false;
    bool mMatchStarting = false;
    /// On the host: the lobby says that it is in progress because its seats are taken.
    bool mLobbyShownFull = false;
    /// The player has left, though the panel stays until the next scene is loaded.
    bool mClosed = false;
};
BOOST_DESCRIBE_STRUCT(MatchmakingSceneController, (NetworkComponent),
                      (mPlaySelectScreen, mSearchingScreen, mStatusText, mFriendOnlyOptions, mFriendOnlyStartButton,
                       mFriendOnlyJoinCodeText, mFriendOnlyCopyText, mPlayerReadyButton, mPlayerReadyButtonText,
                       mAllFriendsReadyTimerSection, mAllFriendReadyStartTimerText, mGameStartTimerSection,
                       mGameStartTimerText, mEmoteButton, mSlotTemplate, mPlayerListParent, mFriendsSceneController,
                       OnButtonPlay, OnButtonInviteFriend, OnButtonJoinFriend, OnButtonCopyLobbyCode,
                       OnButtonPlayerReady, OnButtonSettings, OnButtonInfoCompetitive, OnButtonInfoCasual, JoinWithCode,
                       GameStartCountdown))

} // namespace game

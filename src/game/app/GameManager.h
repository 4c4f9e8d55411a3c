#pragma once

#include "game/app/BFManager.h"
#include "game/app/EnvironmentParameters.h"
#include "game/app/debug/DebugOptions.h"
#include "game/server/account/AuthManager.h"
#include "game/server/config/ServerConfigCache.h"
#include "game/server/products/ProductContainers.h"
#include "game/server/rest/RestLibrary.h"

namespace game {

struct BFM_Exception;

/// The root of the game. It makes the other long-lived managers, runs the start-up chain and holds the session: the
/// player's profile, the prices and the server's configuration. It lives until `ResetSession`.
class GameManager final : public BFManager<GameManager> {
public:
    /// A pause of this many seconds restarts the game.
    static constexpr float BACkGROUND_RESTART_TIMEOUT = 1800;
    static constexpr const char* clientPlatform = "Android";

    OptionalRef<SceneObject> assetManagerPrefab;
    OptionalRef<SceneObject> orientationManagerPrefab;
    OptionalRef<SceneObject> adManagerPrefab;
    OptionalRef<SceneObject> purchasingManagerPrefab;
    OptionalRef<SceneObject> modalManagerPrefab;
    OptionalRef<SceneObject> osNotificationPrefab;
    OptionalRef<SceneObject> loadingScreenPrefab;
    OptionalRef<SceneObject> noInputTimerPrefab;
    OptionalRef<SceneObject> emoteManagerPrefab;
    OptionalRef<SceneObject> attributionObjectPrefab;
    OptionalRef<SceneObject> attributionCallbacksPrefab;
    OptionalRef<SceneObject> ZRNetworkManagerPrefab;
    Asset<DebugOptions> debugOptionsSO;

    /// Starts the start-up chain, which ends in `OnLoadingComplete`, a retry popup or the error scene.
    void SyncWithServer();
    bool SessionInitialized() const { return sessionInitialized; }
    bool IsPlayable() const { return sessionInitialized; }
    /// The name of this version's content folder; empty while it is unknown.
    std::string ActiveFolder() const;
    DebugOptions& Options() { return debugOptions; }
    /// Destroys the session and its managers. The caller then loads "GameLoadScene".
    void ResetSession();
    /// Resets the session, if there is one, and starts the game over.
    static void Restart();

    /// Installs the profile that came with an answer, and does what the server asks in it.
    void HandlePlayerResponse(Nullable<PlayerResponse> playerResponse, bool updateWithServerTime = true);
    void HandleCachedPlayerResponse(Nullable<PlayerResponse> playerResponse);
    void HandlePlayerProductResponse(const PlayerProductResponse& response, bool updateWithServerTime = true);
    /// Installs a profile and no more.
    void UpdatePlayerProfile(PlayerResponse player);
    /// Also takes the profile's gems from the list.
    void HandleProductList(std::vector<ProductItem> products);
    void HandleChallenges(ChallengesResponse response);
    /// Takes the configuration of a launch or sign-in answer, and says whether it had one.
    bool HandleClientConfig(const PlayerLoginResponse& response);
    /// Takes its prices likewise.
    bool HandlePricing(const PlayerLoginResponse& response);
    /// Starts the purchase flow and the custom ads, once the prices and the configuration are in place.
    void StartSales();

    /// Opens the error scene for that kind of failure.
    static void PublishError(const BFM_Exception& exception, Callback<> retry = {});
    void publishRestError(const std::string& description, const Nullable<RestResponseError>& error, Callback<> retry);
    void publishBundleError(const std::string& description, const std::string& error,
                            const std::string& errorBundleName, Callback<> retry);
    /// Fills the last quarter of the loading bar.
    void updatePlayerLoadingStatus(const std::string& status, float percTotal, float percItem);

    RestLibrary restLibrary;
    EnvServerPointers activeAPIServer = EnvServerPointers::PROD;
    std::string activeAPIURL = EnvironmentParameters::GetAPIServerByPointer(EnvServerPointers::PROD);
    Ref<AuthManager> authMgr;
    PlayerResponse playerProfile;
    ProductPricingContainer productPricing;
    PlayerProductContainer productList;
    ServerConfigCache serverConfigCache;
    Nullable<ChallengesResponse> challengeList;
    /// The content server's version manifest.
    Nullable<ActiveFolderContainer> FolderContainer;

    Event<> PlayerProfileUpdated;
    /// The login was saved with a token.
    Event<> PlayerAuthChanged;
    /// The login was saved without one.
    Event<> PlayerAuthRemoved;
    /// The text to show, and whether to show the operation's progress and the item's.
    Event<const std::string&, bool, bool> OnLoadingOperationStart;
    Event<const std::string&> OnLoadingOperationEnd;
    /// The status, and the fractions done of the whole and of the item.
    Event<const std::string&, float, float> OnLoadingStatusChanged;
    /// Whether a saved login with a token exists.
    Event<bool> OnLoadingComplete;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void initializeLogging();
    void setUpScreen();
    void loadSubManagers();
    void followSignedInPlayer();
    void SetInitialUserPrefs();
    void countCustomisation(const PlayerResponse& old);

    // The start-up chain, in order. A retry runs its step again.
    void getActiveFolder();
    void OnActiveFolderSuccess(const ActiveFolderContainer& container);
    void OnActiveFolderFailure(RestResponseError restError);
    void InitializeAssetServer();
    void updateInitialLoadingStatus(const std::string& status, float percTotal, float percItem);
    void onGlobalBundlesCached(bool aHadErrors, const std::string& aErrorMessage, const std::string& errorBundleName);
    void loadSessionData();
    void getPlayerInfo();
    void appLaunchCallback(const PlayerLoginResponse& response);
    void playerFailureCallback(const RestResponseError& restError);
    void onOnLoadComplete();

    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused);
    void resumeOrRestart(float awaySeconds, double wallSeconds);
    void forgetPause();

    void clearSubscriptions();
    void clearSessionState();
    void unloadSubManagers();

    DebugOptions debugOptions;
    bool sessionInitialized = false;
    /// Whose profile was installed last.
    std::string lastPlayerId;
    /// Real seconds at the last pause; 0 while not paused.
    double backgroundTime = 0;
    DateTime backgroundDate;
    bool loadingRestartScene = false;
};
BOOST_DESCRIBE_STRUCT(GameManager, (Component),
                      (assetManagerPrefab, orientationManagerPrefab, adManagerPrefab, purchasingManagerPrefab,
                       modalManagerPrefab, osNotificationPrefab, loadingScreenPrefab, noInputTimerPrefab,
                       emoteManagerPrefab, attributionObjectPrefab, attributionCallbacksPrefab, ZRNetworkManagerPrefab,
                       debugOptionsSO))

} // namespace game

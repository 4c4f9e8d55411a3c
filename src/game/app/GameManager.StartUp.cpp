/*
 * Carries the game from launch to a loaded session as a chain of callbacks: the active content
 * folder, the global bundles, the choice of server, and then the player's data. Each step starts
 * the next from its success handler, so the steps run strictly one after another. A failing step
 * publishes the error and, where a retry makes sense, passes itself along as the action of the
 * retry button, so the chain resumes there and not at the beginning. Progress is reported on one
 * bar that the content and the player's data share. `onOnLoadComplete` ends the chain, with or
 * without a signed-in player.
 */
#include "game/app/GameManager.h"
#include "engine/content/Localization.h"
#include "engine/core/Strings.h"
#include "engine/device/Preferences.h"
#include "game/app/BFM_Exception.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/frontdoor/notifications/OSNotificationManager.h"
#include "game/frontdoor/rating/AppRatingsHelper.h"
#include "game/frontdoor/settings/LanguagePickerSceneController.h"
#include "game/server/errors/ErrorDisplay.h"
#include "game/store/ads/AdManager.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/store/purchase/PurchaseManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/popups/ModalPanel.h"
#include "protocol/Settings.h"

namespace game {
namespace {

using ErrorType = BFM_Enums::ErrorDisplayType;

/// The share of the loading bar that the content takes. The player's data takes the rest.
constexpr float kContentShare = 0.75f;
constexpr const char* kFolderFailure = "Failed to Retrieve active S3 Folder";
// Serves both as the default of the preference and as the text that REVERT stores, so
// `ParseServer` has to read it as `PROD`.
constexpr const char* kNoOverride = "PROD";

// A stored token is enough here; whether the server still accepts it shows when `getPlayerInfo`
// asks.
bool HasSavedLogin()
{
    return !AuthManager::currentPlayerAuth().authToken.empty();
}

/// The string key that tells the player of this failure; null when it is no failure of the connection.
const char* ConnectivityTextKey(std::string_view error)
{
    // The texts are compared whole, so a message with anything added counts as no connection
    // failure, and `publishBundleError` then shows the error scene in place of a retry popup.
    if (error == "NoInternetConnection")
        return "ErrorNoConnection";
    if (error == "Cannot resolve destination host")
        return "ErrorUnknownHost";
    return error == "Failed to receive data" ? "ErrorTransferBroke" : nullptr;
}

// Details are given for a checksum mismatch alone. With the error "CRC Mismatch", a bundle whose
// name contains "CoreData" shows the description, while one called "shop" shows "Error downloading
// shop:CRC Mismatch".
ErrorDisplay DisplayForBundleError(const std::string& description, const std::string& error, const std::string& bundle)
{
    if (error.find("CRC Mismatch") == std::string::npos)
        return ErrorDisplay(ErrorType::UnknownError);
    const bool isCoreData = bundle.find("CoreData") != std::string::npos;
    ErrorDisplay display(isCoreData ? ErrorType::CoreDataError : ErrorType::PrecacheAssetBundleError);
    display.customErrorHeader = isCoreData ? "Core Data CRC Error" : "Asset Bundle Error";
    display.customErrorMessage = isCoreData ? description : fmt::format("Error downloading {}:{}", bundle, error);
    return display;
}

void MoveToPopupCanvas(const ModalPanel* popup)
{
    // If the scene has no such canvas, or no popup was made, nothing is moved.
    if (const Ref<SceneObject> canvas = World::Current().Find("PopupCanvas"); canvas && popup)
        popup->Object().SetParent(canvas, Keep::LocalTransform);
}

void ShowRetryPopup(const std::string& body, Callback<> retry)
{
    // The asset server may not exist yet this early, which counts as not precached and gives the
    // plainer title.
    const bool precached = BF_AssetServer::Instance() && BF_AssetServer::Instance()->IsPrecached();
    const Ref<ModalPanel> popup =
        ModalManager::ShowInfoPopup(StringUtils::UIString(precached ? "ErrorGameStart" : "Error"), body,
                                    StringUtils::UIString("ButtonRetry"), std::move(retry));
    MoveToPopupCanvas(popup);
}

void ApplySavedLanguage()
{
    Localization& localization = World::Current().Get<Localization>();
    // "XX", like any language that is no longer on offer, keeps the present one.
    localization.SelectLocale(PrefManager::GetDeviceString(PrefManager::pref_localeSelected, "XX"));
    // Asks for the locale now in force and not the saved one, since the selection above may have
    // kept the present language.
    LanguagePickerSceneController::UpdateFontFallbackOrderForJapanese(localization.SelectedLocale());
}

// Accepts a number or a name: "1" gives `TEST`, "Brennoc" gives `Brennoc`, and text that is
// neither gives `PROD` with a warning. A number is not checked against the enum, so "5" yields a
// value without a name, which `EnvironmentParameters` treats as the development server.
EnvServerPointers ParseServer(const std::string& text)
{
    if (const auto number = ParseInteger(text))
        return EnvServerPointers(*number);
    if (const auto named = EnumNamed<EnvServerPointers>(text))
        return *named;
    Log::Warning("\"{}\" names no server", text);
    return EnvServerPointers::PROD;
}

} // namespace

void GameManager::SyncWithServer()
{
    // First of all, so that a start that fails says so in the player's language.
    ApplySavedLanguage();
    getActiveFolder();
}

void GameManager::getActiveFolder()
{
    // With the override on, a text that cannot be parsed is logged and the request below is made
    // after all. The `try` also spans the success handler, so an exception thrown there ends in
    // the same request.
    if (debugOptions.UseDevOverrideActiveFolder) {
        BF_Logger::LogAppTrace("GameManager:getActiveFolder| Getting Active Folder from DEBUG");
        try {
            OnActiveFolderSuccess(FromJson<ActiveFolderContainer>(debugOptions.DevActiveFolderOverrridePath));
            return;
        } catch (const std::exception& error) {
            BF_Logger::LogError("GameManager:getActiveFolder| Could not get Active Folder from DEBUG | {}",
                                error.what());
        }
    } else {
        BF_Logger::LogAppTrace("GameManager:getActiveFolder| Getting Active Folder from REST");
    }
    restLibrary.GetDataS3Location({this, &GameManager::OnActiveFolderSuccess},
                                  {this, &GameManager::OnActiveFolderFailure});
}

void GameManager::OnActiveFolderSuccess(const ActiveFolderContainer& container)
{
    FolderContainer = container;
    // The order sets the precedence: maintenance hides a kill switch, and both hide a missing
    // folder. The first two end at the error scene with no retry.
    if (container.IsInMaintenanceWindow()) {
        BF_Logger::LogAppTrace("******** INSIDE MAINT WINDOW: {} - {}",
                               ToText(Time::ToLocal(container.GetMaintStart())),
                               ToText(Time::ToLocal(container.GetMaintEnd())));
        NavigationManager::LoadErrorScene(ErrorDisplay(ErrorType::MaintWindow));
    } else if (container.IsKilledSwitched()) {
        NavigationManager::LoadErrorScene(ErrorDisplay(ErrorType::RestError, RestResponseError::GenerateKillSwitch()));
    } else if (!container.HasValidFolder()) {
        BF_Logger::LogError("RestLibrary:OnActiveFolderSuccess|version {} not found in folder array",
                            Settings::Current().appVersion);
        // Asking again can help, because the retry fetches the folder list anew.
        publishRestError(kFolderFailure, RestResponseError::GenerateVersionFolderError(),
                         {this, &GameManager::getActiveFolder});
    } else {
        BF_Logger::LogAppTrace("GameManager:OnActiveFolderSuccess|Active Folder Success: {}", ActiveFolder());
        InitializeAssetServer();
    }
}

void GameManager::OnActiveFolderFailure(RestResponseError restError)
{
    BF_Logger::LogAppTrace("GameManager:OnActiveFolderFailure|Set Active Folder failed publishing error | {}",
                           restError.PrintError());
    if (debugOptions.UseDevOverrideActiveFolder)
        restError.OverrideDefaultMessage("Active folder not found (override is active)");
    publishRestError(kFolderFailure, restError, {this, &GameManager::getActiveFolder});
}

// Also the retry action after a failed download, so all of it, including the announcement of the
// loading operation, may run more than once in a session.
void GameManager::InitializeAssetServer()
{
    const Settings& settings = Settings::Current();
    const std::string& environment = EnvironmentParameters::perforceBranch();
    // The address is logged without its closing slashes. For "abc//" the last other character is
    // at index 2, so three characters remain; if there is none, the search result plus one wraps
    // to 0 and the text is empty.
    BF_Logger::LogAppTrace("GameManager:GameStart- Version: {}  Server: {} AWS Platform: {}-{}  Code Platform: {}",
                           settings.appVersion, activeAPIURL.substr(0, activeAPIURL.find_last_not_of('/') + 1),
                           environment, ActiveFolder(), environment);
    OnLoadingOperationStart.Raise(StringUtils::UIString("LoadingPleaseWait"), true, false);

    // With platform "X" and folder "Y" the root ends in "Prod/X/Y", without a closing slash.
    const std::string contentRoot =
        fmt::format("{}Prod/{}/{}", settings.Address(settings.servers.content), clientPlatform, ActiveFolder());
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    assets->Initialize(debugOptions.UseDevOverridePath ? debugOptions.DevOverridePath : contentRoot);
    assets->PreCacheGlobalBundles({this, &GameManager::onGlobalBundlesCached},
                                  {this, &GameManager::updateInitialLoadingStatus});
}

void GameManager::updateInitialLoadingStatus(const std::string& status, float percTotal, float percItem)
{
    // Squeezes the content's progress into the first three quarters of the bar: 0.5 becomes 0.375,
    // and 1 becomes 0.75.
    OnLoadingStatusChanged.Raise(status, kContentShare * percTotal, percItem);
}

void GameManager::updatePlayerLoadingStatus(const std::string& status, float percTotal, float percItem)
{
    // Picks up where the content stopped: 0 becomes 0.75, 0.5 becomes 0.875, and 1 fills the bar.
    OnLoadingStatusChanged.Raise(status, kContentShare + (1 - kContentShare) * percTotal, percItem);
}

void GameManager::onGlobalBundlesCached(bool aHadErrors, const std::string& aErrorMessage,
                                        const std::string& errorBundleName)
{
    // A failure stops the chain here, so ads, analytics and the player's data wait until a retry
    // has brought the bundles.
    if (aHadErrors) {
        BF_Logger::LogError(
            "GameManager:onGlobalBundlesCached|ERROR|Failed to cache Global Bundles. Publishing error.");
        publishBundleError("Failed to Retrieve Asset Server Data", aErrorMessage, errorBundleName,
                           {this, &GameManager::InitializeAssetServer});
        return;
    }
    BF_Logger::LogAppTrace("GameManager:onGlobalBundlesCached| Global Bundles Cached");
    if (const Ref<AdManager> ads = AdManager::Instance())
        ads->Init();
    AnalyticsManager::SendGameLaunchAnalytics();
    loadSessionData();
}

void GameManager::loadSessionData()
{
    const std::string stored = Preferences::Get().GetString(PrefManager::pref_serverOverride, kNoOverride);
    // The raw text is kept beside the parsed value because the dialog below shows what was stored,
    // even if it is a bare number.
    const EnvServerPointers server = ParseServer(stored);
    if (server == EnvServerPointers::PROD) {
        getPlayerInfo();
        return;
    }

    // The server is captured by value, since the button is pressed after this function has
    // returned. The active address has to change before `getPlayerInfo` sends its request.
    const Callback<> useOverride(this, [this, server] {
        activeAPIServer = server;
        activeAPIURL = EnvironmentParameters::GetAPIServerByPointer(server);
        getPlayerInfo();
    });
    // Saves at once, so the next launch does not ask again. The active address needs no reset, as
    // this function alters it in the other callback alone.
    const Callback<> revert(this, [this] {
        Preferences::Get().SetString(PrefManager::pref_serverOverride, kNoOverride);
        Preferences::Get().Save();
        getPlayerInfo();
    });
    const Ref<ModalPanel> popup =
        ModalManager::show2ButtonDialog("Server Override", "The server is overridden to " + stored + ".", nullptr,
                                        "CONTINUE", useOverride, "REVERT", revert, false);
    MoveToPopupCanvas(popup);
}

void GameManager::getPlayerInfo()
{
    // Without a saved login there is nothing to fetch, and loading completes with false passed to
    // the subscribers.
    if (!HasSavedLogin()) {
        onOnLoadComplete();
        return;
    }
    updatePlayerLoadingStatus("online player information...", 0, 0);
    authMgr->initialPlayerGet({this, &GameManager::appLaunchCallback}, {this, &GameManager::playerFailureCallback});
}

void GameManager::appLaunchCallback(const PlayerLoginResponse& response)
{
    // Prices come first: without them neither the configuration nor the profile of this answer is
    // taken over.
    if (HandlePricing(response)) {
        // The rating options are refreshed just when the answer carried a configuration; otherwise
        // the earlier one stays in force.
        if (HandleClientConfig(response))
            AppRatingsHelper::UpdateConfigOptions();
        StartSales();
        HandlePlayerResponse(response.playerResponse);
    } else {
        BF_Logger::LogError("GameManager:getPlayerInfo|Successful app launch call without pricing info!");
        // The empty error leads `publishRestError` to its retry popup with the general text
        // "ErrorInitialData".
        publishRestError("Clothing Load Failure", {}, {this, &GameManager::getPlayerInfo});
    }
    if (const Ref<OSNotificationManager> notifications = OSNotificationManager::Instance())
        notifications->Initialize();
    onOnLoadComplete();
}

bool GameManager::HandlePricing(const PlayerLoginResponse& response)
{
    // Returns before anything is assigned, so an answer without products leaves the earlier prices
    // in place.
    if (response.products.empty())
        return false;
    productPricing.productList = response.products;
    productPricing.version = response.productVersion;
    return true;
}

void GameManager::StartSales()
{
    // Either manager can be absent, since `loadSubManagers` skips those without a prefab.
    if (const Ref<PurchaseManager> purchases = PurchaseManager::Instance())
        purchases->ControlledStart();
    if (const Ref<AdManager> ads = AdManager::Instance())
        ads->InitCustomAds();
}

void GameManager::playerFailureCallback(const RestResponseError& restError)
{
    publishRestError("Failed to Retrieve User Info", restError, {this, &GameManager::getPlayerInfo});
}

void GameManager::onOnLoadComplete()
{
    // Set before the event, so that its subscribers already find the session initialized.
    sessionInitialized = true;
    OnLoadingComplete.Raise(HasSavedLogin());
}

void GameManager::PublishError(const BFM_Exception& exception, Callback<>)
{
    NavigationManager::LoadErrorScene(ErrorDisplay(exception.ExceptionType));
}

void GameManager::publishRestError(const std::string& description, const Nullable<RestResponseError>& error,
                                   Callback<> retry)
{
    // Raised in every case, even when there is no retry and nothing is shown here. A missing error
    // gives empty details, which a subscriber has to allow for.
    CentralDispatch::OnError.Raise({ErrorType::RestError, description, error ? std::any(*error) : std::any()});
    if (!retry)
        return;
    // A retry is offered when the connection failed or no error was given. Another error from the
    // server takes the player to the error scene, and the retry is dropped.
    if (error && !error->IsComError())
        NavigationManager::LoadErrorScene(ErrorDisplay(ErrorType::UnknownError));
    else
        ShowRetryPopup((error ? *error : RestResponseError()).MessageOr("ErrorInitialData"), std::move(retry));
}

void GameManager::publishBundleError(const std::string& description, const std::string& error,
                                     const std::string& errorBundleName, Callback<> retry)
{
    // The details hold a string here, but a `RestResponseError` in `publishRestError`, so a
    // subscriber has to go by the exception's type before it unpacks them.
    CentralDispatch::OnError.Raise({ErrorType::AssetBundleError, description, error});
    if (!retry)
        return;
    // Connection trouble may pass, so it gets a popup with a retry; other failures, such as a
    // checksum mismatch, end at the error scene.
    if (const char* key = ConnectivityTextKey(error))
        ShowRetryPopup(StringUtils::UIString(key), std::move(retry));
    else
        NavigationManager::LoadErrorScene(DisplayForBundleError(description, error, errorBundleName));
}

} // namespace game

/*
 * Picks the error screen for a request and puts it into the scene. OnStart takes the request from
 * the navigation data, ErrorScreenName turns it into a template name, and StartErrorPrefab
 * replaces the current screen by a copy of the template with that name. The new screen gets a
 * callback into this controller, so it can ask for another screen in the same way.
 */
#include "game/content/errors/ErrorSceneController.h"

#include "game/content/errors/ErrorPrefabBase.h"
#include "game/ui/navigation/LoadingScreenManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

using ErrorType = BFM_Enums::ErrorDisplayType;

constexpr std::string_view kGenericScreen = "GenericFatalError";

std::string_view ScreenForResponse(int code)
{
    switch (code) {
    case kUnauthorisedCode:
        return "PlayerAuthError";
    case kBannedCode:
        return "PlayerBannedError";
    case kKillSwitchCode:
        return "KillSwitchError";
    default:
        return kGenericScreen;
    }
}

// Falls back to a test request in two cases: no value under the key, which is silent, or a value
// that is not an ErrorDisplay, which is logged.
ErrorDisplay RequestFromNavigation()
{
    if (const auto request = NavigationManager::GetNodeValue<ErrorDisplay>(NodeKey::ErrorDisplayData))
        return *request;
    if (NavigationManager::HasNodeDataSpecificKey(NodeKey::ErrorDisplayData))
        Log::Warning("*** Error inside error controller: the node data holds no request");
    return ErrorDisplay(ErrorType::TestError);
}

} // namespace

REGISTER_COMPONENT(ErrorSceneController)

std::string_view ErrorScreenName(const ErrorDisplay& request)
{
    switch (request.errorDisplayType) {
    case ErrorType::TestError:
    case ErrorType::NotConnectedError:
        return "TestError";
    case ErrorType::RestError:
        // A RestError without a response counts as code 0, which matches no case in
        // ScreenForResponse and gives the generic screen.
        return ScreenForResponse(request.restResponseError ? request.restResponseError->restResponseCode : 0);
    case ErrorType::AssetBundleError:
        return "AssetBundleError";
    case ErrorType::CoreDataError:
        return "CoreDataError";
    case ErrorType::PrecacheAssetBundleError:
        return "PrecacheAssetBundleError";
    case ErrorType::MaintWindow:
        return "MaintenanceWindow";
    default:
        return kGenericScreen;
    }
}

void ErrorSceneController::OnStart()
{
    // The error may have struck behind the loading screen, or in a paused match.
    LoadingScreenManager::Hide();
    Time::SetScale(1);
    StartErrorPrefab(std::nullopt, false);
}

void ErrorSceneController::StartErrorPrefab(std::optional<ErrorDisplay> errorDisplayIn, bool isFromTest)
{
    // A copy, so the request does not depend on the screen that is destroyed below and may have
    // asked for this one.
    const ErrorDisplay request = errorDisplayIn ? *errorDisplayIn : RequestFromNavigation();
    const std::string_view name = ErrorScreenName(request);
    // The match is exact, so a template's object name must equal a string that ErrorScreenName
    // returns.
    const auto prefab = std::ranges::find_if(errorPrefabs, [name](const auto& held) { return held->Name() == name; });
    // Checked before anything is destroyed, so an unknown name leaves the present screen standing.
    if (prefab == errorPrefabs.end()) {
        Log::Error("The error scene has no screen {}", name);
        return;
    }

    Destroy(currentErrorPrefab.Get());
    currentErrorPrefab = Instantiate(prefab->Get(), prefabPanel.Get());
    if (const Ref<ErrorPrefabBase> screen = currentErrorPrefab->GetComponent<ErrorPrefabBase>())
        screen->Init(request, spriteManager, {this, &ErrorSceneController::DisplayNewErrorFromPrefab}, isFromTest);
}

} // namespace game

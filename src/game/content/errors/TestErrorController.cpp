/*
 * Opens the other error screens with made-up requests. Each button builds an ErrorDisplay and
 * passes it to newErrorAction, so it takes the same path through the scene controller as a real
 * error.
 */
#include "game/content/errors/TestErrorController.h"

namespace game {

using ErrorType = BFM_Enums::ErrorDisplayType;

REGISTER_COMPONENT(TestErrorController)

void TestErrorController::KillSwitchButton()
{
    ShowRestError(kKillSwitchCode, RestResponse::API_KILLSWITCH, true);
}

void TestErrorController::MaintWindowButton()
{
    newErrorAction(ErrorDisplay(ErrorType::MaintWindow));
}

void TestErrorController::BadAuthButton()
{
    ShowRestError(kUnauthorisedCode, RestResponse::HTTP_UNAUTH, true);
}

void TestErrorController::AssetBundleButton()
{
    newErrorAction(ErrorDisplay(ErrorType::AssetBundleError));
}

void TestErrorController::UnknownErrorButton()
{
    newErrorAction(ErrorDisplay(ErrorType::UnknownError));
}

void TestErrorController::PlayerBannedButton()
{
    ShowRestError(kBannedCode, RestResponse::UNHANDLED_RESPONSE, false);
}

// Builds the response that a server error would carry. The code alone decides which screen opens:
// 996 leads to the ban screen whatever the other two values are.
void TestErrorController::ShowRestError(int code, RestResponse response, bool fatal)
{
    RestResponseError error;
    error.restResponseCode = code;
    error.restResponse = response;
    error.fatalError = fatal;
    newErrorAction(ErrorDisplay(ErrorType::RestError, error));
}

} // namespace game

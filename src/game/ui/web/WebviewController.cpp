/*
 * Shows a web page in a modal menu by making a fresh web view for every load. ShowURL stores the
 * address and the close callback, then StartCreate runs Create, which raises the progress event,
 * replaces any old view and loads into a hidden one. The loaded handler ends the progress and
 * reveals the view; a lost connection offers a retry, which goes through StartCreate again with
 * the stored address. Going back cleans up first, then calls the callback.
 */
#include "game/ui/web/WebviewController.h"

#include "engine/core/Strings.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/StringUtils.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

std::string DefaultAddress()
{
    std::string server = EnvironmentParameters::GetWebServerByPointer(GameManager::Instance()->activeAPIServer);
    // Drops trailing slashes: in "ab//" the last other character is at 1, so erasing from 2 leaves
    // "ab". With nothing but slashes, npos + 1 wraps to 0 and the string becomes empty.
    server.erase(server.find_last_not_of('/') + 1);
    return server + "?playerId=" + PercentEncode(AuthManager::currentPlayerAuth().PublicPlayerId());
}

std::string TargetAddress()
{
    if (const auto address = NavigationManager::GetNodeValue<std::string>(NodeKey::WebViewTargetURL))
        return *address;
    // A value is present but is not a string; this is logged, and the default address is used.
    if (NavigationManager::HasNodeDataSpecificKey(NodeKey::WebViewTargetURL) &&
        NavigationManager::GetNodeData()->at(NodeKey::WebViewTargetURL).has_value())
        BF_Logger::LogError("WebviewController:Init | Had target url but couldn't read it");
    return DefaultAddress();
}

} // namespace

REGISTER_COMPONENT(WebviewController)

void WebviewController::Init()
{
    if (!_showOnStart)
        return;
    ModalMenuController::Init();
    ShowURL(TargetAddress());
}

void WebviewController::ShowURL(std::string aURL, Callback<> aClosedCallback)
{
    mURL = std::move(aURL);
    mCloseCallback = std::move(aClosedCallback);
    StartCreate();
    BF_Logger::LogAppTrace("Showing webview url: {}", mURL);
}

void WebviewController::StartCreate()
{
    // Stops a creation still waiting for its frame, so that two quick calls do not each make a
    // view.
    mCreation.Stop();
    mCreation = StartSequence(Create());
}

Sequence WebviewController::Create()
{
    co_await NextFrame();
    mErrored = false;
    CentralDispatch::OnProgressNeeded.Raise(nullptr);
    DestroyWebView();

    mWebView = Instantiate(mWebViewTemplate, mBorderImage.Get());
    mWebView->OnLoaded.Add(this, &WebviewController::OnWebviewLoaded);
    mWebView->OnError.Add(this, &WebviewController::OnWebviewError);
    mWebView->SetVisibility(false);
    // The prefix also matches "https". Spaces are escaped only in an address, not in page text.
    if (mURL.starts_with("http"))
        mWebView->LoadURL(ReplaceAll(mURL, " ", "%20"));
    else
        mWebView->LoadHTML(mURL);
}

void WebviewController::OnWebviewLoaded(const std::string& message)
{
    CentralDispatch::OnProgressDone.Raise();
    Log::Info("CallOnLoaded[{}]", message);
    // After a lost connection the view stays hidden even if a load is still reported.
    if (!mErrored)
        mWebView->SetVisibility(true);
}

void WebviewController::OnWebviewError(const std::string& message)
{
    Log::Info("CallOnError[{}]", message);
    // Other errors are only logged and end the progress; the view is kept.
    if (Contains(message, WebView::kDisconnected)) {
        mErrored = true;
        ModalManager::showRetryCancel(StringUtils::UIString("CommError"), StringUtils::UIString("WebPageCommError"),
                                      nullptr, {this, &WebviewController::StartCreate},
                                      {this, &WebviewController::OnButtonBack});
        DestroyWebView();
    }
    CentralDispatch::OnProgressDone.Raise();
}

bool WebviewController::handleBackButton()
{
    CleanUp();
    mCloseCallback();
    return ModalMenuController::handleBackButton();
}

void WebviewController::CleanUp()
{
    // Must come first, or a creation still waiting could make a new view after the cleanup.
    mCreation.Stop();
    CentralDispatch::OnProgressDone.Raise();
    DestroyWebView();
}

void WebviewController::DestroyWebView()
{
    if (mWebView)
        Destroy(mWebView->Object());
}

} // namespace game

#pragma once

#include "engine/web/WebView.h"
#include "game/ui/menus/ModalMenuController.h"

namespace game {

/// The modal menu "Webview": the page at `NodeKey::WebViewTargetURL`, or else the player's own.
class WebviewController final : public ModalMenuController {
public:
    /// What the page covers.
    Ref<SceneObject> mBorderImage;
    Ref<WebView> mWebViewTemplate;

    void Init() override;
    bool handleBackButton() override;
    void OnButtonBack() { handleBackButton(); }

    /// A text that does not start with "http" is the page itself.
    void ShowURL(std::string aURL, Callback<> aClosedCallback = {});
    void StartCreate();
    void CleanUp();

private:
    Sequence Create();
    void DestroyWebView();
    void OnWebviewLoaded(const std::string& message);
    void OnWebviewError(const std::string& message);

    Ref<WebView> mWebView;
    Callback<> mCloseCallback;
    std::string mURL;
    bool mErrored = false;
    SequenceHandle mCreation;
};
BOOST_DESCRIBE_STRUCT(WebviewController, (ModalMenuController), (mBorderImage, mWebViewTemplate, OnButtonBack))

} // namespace game

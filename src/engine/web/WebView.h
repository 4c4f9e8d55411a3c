#pragma once

#include "engine/net/HttpClient.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/web/HtmlLayout.h"

namespace engine {

/// Shows a web page as widgets in a scroll view, and follows its links. See `HtmlLayout` for what a page can do.
class WebView final : public Component, public PressHandler {
public:
    /// In the error of a load that found no connection.
    static constexpr std::string_view kDisconnected = "ERR_INTERNET_DISCONNECTED";

    /// A child, which is active while the view is visible.
    Ref<ScrollView> mScroll;
    /// Takes the colour of the page's background.
    Ref<Image> mPaper;
    /// Copied for each run of text.
    Ref<Text> mPlainText;
    Ref<Text> mBoldText;
    /// CSS that a page is shown in when it brings none of its own: the look of a page given as HTML text.
    std::string mStyles;

    /// With the page's address. A server's own error page counts as loaded.
    Event<const std::string&> OnLoaded;
    Event<const std::string&> OnError;

    void LoadURL(const std::string& address);
    void LoadHTML(std::string html, std::string baseAddress = {});
    void SetVisibility(bool visible) { mScroll->Object().SetActive(visible); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnUpdate() override;
    void OnDestroy() override { CancelRequests(); }

    void CancelRequests();
    void OnPage(const std::string& address, const HttpResponse& response);
    void FetchPictures();
    void OnPicture(const std::string& address, const HttpResponse& response);
    void LayOut();
    void Add(const PagePiece& piece);

    std::string mHtml;
    std::string mAddress;
    HtmlLayout::Pictures mPictures;
    std::vector<PageLink> mLinks;
    std::vector<HttpCall> mRequests;
    /// The width that the page was laid out for; unset when that has to be done again.
    std::optional<float> mLaidOutWidth;
};
BOOST_DESCRIBE_STRUCT(WebView, (Component), (mScroll, mPaper, mPlainText, mBoldText, mStyles))

} // namespace engine

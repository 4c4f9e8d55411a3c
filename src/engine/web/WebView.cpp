/*
 * Fetches a page, has `HtmlLayout` lay it out and builds a scene object for each resulting piece.
 * `LoadURL` leads through `OnPage` to `LoadHTML`, which lays the page out and then requests the
 * pictures that the layout named. A picture that arrives unsets `mLaidOutWidth`, and the next
 * update lays the page out again. Clicks are matched against the links of the latest layout.
 */
#include "engine/web/WebView.h"

#include "engine/content/Localization.h"
#include "engine/core/Log.h"
#include "engine/device/LinkOpener.h"
#include "engine/scene/World.h"

#include <ranges>

namespace engine {
namespace {

// Shifting by 20 counts in MiB: 2 for a page, 8 for each picture.
constexpr std::int64_t kMaxPageBytes = 2 << 20;
constexpr std::int64_t kMaxPictureBytes = 8 << 20;
constexpr int kMaxPictures = 32;

bool IsWebAddress(std::string_view address)
{
    return address.starts_with("http://") || address.starts_with("https://");
}

bool IsConnectionFailure(HttpFailure failure)
{
    using enum HttpFailure;
    return failure == UnknownHost || failure == Unreachable || failure == TimedOut || failure == Broken;
}

} // namespace

REGISTER_COMPONENT(WebView)

void WebView::LoadURL(const std::string& address)
{
    // Done first, so that a late answer for an earlier page cannot replace this one. An address
    // that is refused below leaves the shown page in place.
    CancelRequests();
    if (!IsWebAddress(address))
        return OnError.Raise("ERR_UNKNOWN_URL_SCHEME");
    // As a browser would, a page is asked for in the language that the player reads.
    World& world = Object().GetWorld();
    mRequests.push_back(world.Get<HttpClient>().Send(
        {.url = address, .maxBytes = kMaxPageBytes, .language = world.Get<Localization>().SelectedLocale().code},
        {this, [this, address](const HttpResponse& response) { OnPage(address, response); }}));
}

void WebView::OnPage(const std::string& address, const HttpResponse& response)
{
    if (response.WasAnswered())
        return LoadHTML(response.body, address);
    // The kind comes first in the message, so a listener can recognise a lost connection by
    // `kDisconnected`.
    const std::string_view kind = IsConnectionFailure(response.failure) ? kDisconnected : "ERR_FAILED";
    OnError.Raise(fmt::format("{}: {}", kind, response.failureDetail));
}

void WebView::LoadHTML(std::string html, std::string baseAddress)
{
    // The text and address are parameters by value, so they stay valid whatever becomes of the
    // request that brought them.
    CancelRequests();
    mHtml = std::move(html);
    mAddress = std::move(baseAddress);
    mPictures.clear();
    // Has to come between clearing and fetching: the layout fills `mPictures` with the addresses
    // that this page names.
    LayOut();
    mScroll->SetOffset({0, 0});
    FetchPictures();
    OnLoaded.Raise(mAddress);
}

void WebView::CancelRequests()
{
    // The list is emptied before the first cancel, so the loop runs over a copy that changes to
    // `mRequests` cannot disturb.
    for (HttpCall& request : std::exchange(mRequests, {}))
        request.Cancel();
}

void WebView::FetchPictures()
{
    // Goes in the order of the addresses, not of the page. The limit is applied before the check
    // below, so skipped addresses count towards it.
    for (const std::string& address : mPictures | std::views::keys | std::views::take(kMaxPictures)) {
        if (!IsWebAddress(address))
            continue;
        mRequests.push_back(Object().GetWorld().Get<HttpClient>().Send(
            {.url = address, .maxBytes = kMaxPictureBytes},
            {this, [this, address](const HttpResponse& response) { OnPicture(address, response); }}));
    }
}

void WebView::OnPicture(const std::string& address, const HttpResponse& response)
{
    if (!response.IsSuccess())
        return;
    try {
        mPictures[address] = Sprite::FromBytes(response.body, address);
        // Leaves the layout to `OnUpdate`, so several pictures arriving between two updates cost
        // one layout.
        mLaidOutWidth.reset();
    } catch (const DataError& error) {
        Log::Info("A web page goes without a picture: {}", error.what());
    }
}

void WebView::OnUpdate()
{
    // An unset width differs from every number, so this also holds after a picture has arrived. A
    // change of height alone does not lay out again.
    if (!mHtml.empty() && mLaidOutWidth != mScroll->Viewport().Width())
        LayOut();
}

void WebView::LayOut()
{
    const Vec2 viewSize = mScroll->Viewport().Size();
    mLaidOutWidth = viewSize.x;
    HtmlLayout page = HtmlLayout::Of(mHtml, mAddress, viewSize, Object().GetWorld().Get<Fonts>(), mPictures, mStyles);

    for (const Ref<SceneObject>& old : mScroll->mContent->Object().Children()) {
        // Switched off as well, so the old piece is inactive from here on, whenever its
        // destruction takes effect.
        old->SetActive(false);
        Destroy(old);
    }
    for (const PagePiece& piece : page.pieces)
        Add(piece);
    mScroll->mContent->SetHeight(page.height);
    mPaper->SetColor(page.background.value_or(Color::White()));
    mLinks = std::move(page.links);
}

void WebView::Add(const PagePiece& piece)
{
    SceneObject* content = &mScroll->mContent->Object();
    Ref<Graphic> graphic;
    // A plain box has a null picture and so shares this branch with pictures.
    if (piece.text.empty()) {
        const Ref<Image> image = content->GetWorld().CreateObject("Box", content)->AddComponent<Image>();
        image->mSprite = piece.picture;
        image->mMode = ImageMode::Stretch;
        image->mRadius = piece.radius;
        image->mBorder = piece.ring;
        image->mHollow = piece.ring > 0;
        graphic = image;
    } else {
        const Ref<Text> text = Instantiate(piece.typeface == Typeface::Heading ? mBoldText : mPlainText, content);
        text->SetText(piece.text);
        text->SetFontSize(piece.fontSize);
        text->Object().SetActive(true);
        graphic = text;
    }
    graphic->SetColor(piece.color);

    RectTransform& rect = graphic->GetRect();
    rect.SetAnchor({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSize(piece.place.size);
    // The piece hangs from the content's top left corner. Pages count y downwards and widgets
    // upwards, hence the sign: 30 down the page is -30.
    rect.SetAnchoredPosition({piece.place.min.x, -piece.place.min.y});
}

void WebView::OnPointerClick(const PointerEvent& event)
{
    const Rect page = mScroll->mContent->LocalRect();
    const Vec2 local = mScroll->mContent->ScreenToLocal(event.position);
    // Turns the click into page coordinates. If the content spans x from -200 and y up to 0, a
    // click at (-150, -40) is (50, 40) on the page.
    const Vec2 point(local.x - page.min.x, page.Max().y - local.y);
    const auto link = std::ranges::find_if(mLinks, [point](const PageLink& one) { return one.place.Contains(point); });
    if (link == mLinks.end())
        return;
    if (IsWebAddress(link->address))
        LoadURL(link->address);
    else
        LinkOpener::Get().Open(link->address);
}

} // namespace engine

#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/text/Fonts.h"

namespace engine {

/// One thing to draw: a run of text, a picture, or else a box. Its place is counted down from the page's top left.
struct PagePiece {
    Rect place;
    Color color;
    float radius = 0;
    /// Above 0, a box is only a ring this wide.
    float ring = 0;
    Asset<Sprite> picture;
    std::string text;
    Typeface typeface = Typeface::Body;
    float fontSize = 0;
};

struct PageLink {
    Rect place;
    std::string address;
};

/// A web page, laid out. It runs no scripts and reads only the styles that are in the page itself, over a browser's
/// defaults and the viewer's own. A font family of "Quicksand" or "Dosis" picks that typeface, and any other the one
/// that suits its weight. Rounded corners take in a border that is of one colour all round.
struct HtmlLayout {
    /// By whole address; null for one that has not arrived.
    using Pictures = std::map<std::string, Asset<Sprite>>;

    /// Adds the pictures that the page names to `pictures`. `ownStyles` is the viewer's style sheet, which a page
    /// that brings none is shown in, and which the page's own styles override.
    static HtmlLayout Of(const std::string& text, const std::string& address, Vec2 viewSize, Fonts& fonts,
                         Pictures& pictures, std::string_view ownStyles = {});

    /// From back to front.
    std::vector<PagePiece> pieces;
    std::vector<PageLink> links;
    float height = 0;
    std::optional<Color> background;
};

} // namespace engine

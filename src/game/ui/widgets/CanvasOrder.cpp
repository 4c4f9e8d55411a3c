/*
 * Works out the sorting order that puts something new in front. CanvasesToCover filters all
 * canvases, Frontmost picks the highest of a list, and OrderInFrontOf adds one to its order.
 */
#include "game/ui/widgets/CanvasOrder.h"

namespace game {

bool IsNamedOneOf(const Canvas& canvas, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, canvas.Name()) != names.end();
}

std::vector<Ref<Canvas>> CanvasesToCover()
{
    std::vector<Ref<Canvas>> canvases = Canvas::All();
    std::erase_if(canvases, [](const Canvas* canvas) {
        return IsNamedOneOf(*canvas, {CanvasName::kProgress, CanvasName::kNotch, CanvasName::kPopup}) ||
               Canvas::RootOf(canvas->Object())->mTakesInputAlways || canvas->Mode() == CanvasMode::World ||
               canvas->Object().IsBeingDestroyed();
    });
    return canvases;
}

Ref<Canvas> Frontmost(const std::vector<Ref<Canvas>>& canvases)
{
    const auto front = std::ranges::max_element(canvases, {}, [](Canvas* canvas) { return canvas->SortingOrder(); });
    // Orders 3, 7 and 7 give the first 7, and so 8 for a newcomer; a lone -1 gives null, and so 0.
    return front != canvases.end() && (*front)->SortingOrder() >= 0 ? *front : nullptr;
}

int OrderInFrontOf(const std::vector<Ref<Canvas>>& canvases)
{
    const Ref<Canvas> front = Frontmost(canvases);
    return front ? front->SortingOrder() + 1 : 0;
}

} // namespace game

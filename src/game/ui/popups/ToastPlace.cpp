#include "game/ui/popups/ToastPlace.h"

#include "engine/device/Display.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

/// In the order in which they were shown.
std::vector<Ref<ToastPlace>>& Shown()
{
    static std::vector<Ref<ToastPlace>> places;
    return places;
}

} // namespace

REGISTER_COMPONENT(ToastPlace)

Ref<ToastPlace> ToastPlace::Frontmost()
{
    Ref<ToastPlace> front;
    int frontOrder = std::numeric_limits<int>::min();
    for (const Ref<ToastPlace>& place : Shown()) {
        const Ref<Canvas> canvas = place->Object().GetComponentInParent<Canvas>();
        if (!canvas || !canvas->IsEnabled())
            continue;
        // A screen that has slid away for a menu over it is still shown, but a toast there would not be seen.
        const Rect screen{{}, Display::Get().Size()};
        if (RectTransform::Of(place->Object()).ScreenRect().Intersection(screen).IsEmpty())
            continue;
        if (const int order = canvas->SortingOrder(); order >= frontOrder) {
            front = place;
            frontOrder = order;
        }
    }
    return front;
}

void ToastPlace::OnEnable()
{
    Shown().emplace_back(this);
}

void ToastPlace::OnDisable()
{
    std::erase(Shown(), this);
}

} // namespace game

/*
 * Answers what a player could see or tap, from the widgets that the UiSystem collects anew for
 * each question. Elements and ScreenRect share one test of visibility, SeenRect. The two tap
 * questions use the dispatcher's own HitTest, and so follow the same path as a real press.
 */
#include "engine/ui/UiProbe.h"

#include "engine/core/Strings.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kFaintestAlpha = 0.01f;
constexpr float kSmallestSidePixels = 1;

std::optional<Rect> SeenRect(const PlacedWidget& placed)
{
    // Size is judged after clipping and by the shorter side: a strip of 200 by 0.5 pixels does not
    // count as seen.
    const Rect rect = placed.VisibleScreenRect();
    const bool seen =
        placed.state.tint.a >= kFaintestAlpha && std::min(rect.size.x, rect.size.y) >= kSmallestSidePixels;
    return seen ? std::optional(rect) : std::nullopt;
}

/// An invisible image still counts when it is there to be tapped.
bool IsBlankGraphic(Widget& widget)
{
    const auto* graphic = dynamic_cast<Graphic*>(&widget);
    return graphic && graphic->Alpha() < kFaintestAlpha && !graphic->CatchesPointer();
}

// Gives nothing for widgets of no listed kind, such as plain images, and for texts with nothing to
// read.
std::optional<UiKind> KindOf(Widget* widget)
{
    if (auto* text = dynamic_cast<Text*>(widget); text && !IsBlankGraphic(*text) && !IsBlank(text->ShownText()))
        return UiKind::Text;
    if (dynamic_cast<Button*>(widget))
        return UiKind::Button;
    if (dynamic_cast<Toggle*>(widget))
        return UiKind::Toggle;
    if (dynamic_cast<Slider*>(widget))
        return UiKind::Slider;
    if (dynamic_cast<Dropdown*>(widget))
        return UiKind::Dropdown;
    if (dynamic_cast<TextField*>(widget))
        return UiKind::TextField;
    if (dynamic_cast<ScrollView*>(widget))
        return UiKind::ScrollView;
    return std::nullopt;
}

// Needs the complete list, since a text may stand after its control. The first text within a
// control wins; a scroll view is left out, as the texts in it are its content.
void LendTextsToControls(std::vector<UiElement>& elements)
{
    for (UiElement& control : elements) {
        if (control.kind == UiKind::Text || control.kind == UiKind::ScrollView)
            continue;
        const auto label = std::ranges::find_if(elements, [&](const UiElement& text) {
            return text.kind == UiKind::Text && text.object->IsWithin(*control.object);
        });
        if (label != elements.end()) {
            control.text = label->text;
            control.key = label->key;
        }
    }
}

} // namespace

std::vector<UiElement> UiProbe::Elements() const
{
    std::vector<UiElement> elements;
    for (const PlacedWidget& placed : mWorld.Get<UiSystem>().Collect()) {
        const std::optional<UiKind> kind = KindOf(placed.widget);
        const std::optional<Rect> rect = kind ? SeenRect(placed) : std::nullopt;
        if (!rect)
            continue;
        UiElement& element = elements.emplace_back();
        element.object = &placed.widget->Object();
        element.kind = *kind;
        element.rect = *rect;
        if (auto* text = dynamic_cast<Text*>(placed.widget)) {
            element.text = text->ShownText();
            element.key = text->Key();
            element.truncated = text->IsTruncated();
        } else {
            const auto* control = dynamic_cast<Control*>(placed.widget);
            // A widget that is no Control has nothing to switch it off, so it counts as
            // interactable.
            element.interactable = !control || control->IsInteractable();
        }
    }
    LendTextsToControls(elements);
    return elements;
}

std::optional<Rect> UiProbe::ScreenRect(SceneObject& object) const
{
    // An object with no widget of its own is seen through what it holds.
    const bool hasWidget = object.GetComponent<Widget>();
    std::optional<Rect> bounds;
    for (const PlacedWidget& placed : mWorld.Get<UiSystem>().Collect()) {
        const SceneObject& holder = placed.widget->Object();
        if (!holder.IsWithin(object) || IsBlankGraphic(*placed.widget))
            continue;
        const std::optional<Rect> rect = SeenRect(placed);
        if (!rect)
            continue;
        // An object's own visible widget settles the answer, whatever its children cover.
        // Otherwise the visible parts beneath it are joined: (10,10) to (50,30) and (40,20) to
        // (90,60) give (10,10) to (90,60).
        if (hasWidget && &holder == &object)
            return rect;
        const Vec2 low = glm::min(bounds.value_or(*rect).min, rect->min);
        bounds = Rect{low, glm::max(bounds.value_or(*rect).Max(), rect->Max()) - low};
    }
    return bounds;
}

Ref<SceneObject> UiProbe::TapReceiver(Vec2 pixel) const
{
    const Ref<SceneObject> hit = mWorld.Get<UiSystem>().Dispatcher().HitTest(pixel);
    SceneObject* handler = NearestWith<PressHandler>(hit);
    // Without a press handler above it, the hit object itself is what swallows the tap.
    return handler ? handler : hit.Get();
}

bool UiProbe::TapReaches(Vec2 pixel, const SceneObject& object) const
{
    const Ref<SceneObject> hit = mWorld.Get<UiSystem>().Dispatcher().HitTest(pixel);
    if (!hit)
        return false;
    const SceneObject* handler = NearestWith<PressHandler>(hit);
    // With no handler, the object's own control, if it has one, decides whether the tap is of use.
    const Ref<Control> control = (handler ? *handler : object).GetComponent<Control>();
    // A control that encloses another, as a dimmed area does its dialog's buttons, does not stand in for it.
    const Ref<Control> own = object.GetComponentInParent<Control>();
    // For an icon in a button, own and handler are both the button, so the tap counts. For a
    // button in a dimmed area that was hit instead, the handler is the area, which is not within
    // the button, so it does not.
    const bool throughControl = handler && object.IsWithin(*handler) && (!own || handler->IsWithin(own->Object()));
    // A control that is itself disabled or inactive is not reached, even where the tap lands on
    // something inside it.
    const bool ownIsOff = own && &own->Object() == &object && !own->IsActiveAndEnabled();
    return (hit->IsWithin(object) || throughControl) && !ownIsOff && (!control || control->IsInteractable());
}

} // namespace engine

/*
 * Builds tweens for UI properties by pairing a getter with a setter and passing both to
 * TweenProperty. The functions differ in the property they name and in the target: those for a
 * RectTransform replace it with the rectangle's object, the others leave what TweenProperty sets.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// Binds the owner's address in front of both callables, so a member function and a lambda that
// takes a pointer work alike. The bound pointer does not own, so neither callable may run once the
// owner is gone.
template <class Owner, class Get, class Set, class T>
Tween TweenThrough(Owner& owner, Get get, Set set, T to, float seconds)
{
    return TweenProperty(owner, std::bind_front(get, &owner), std::bind_front(set, &owner), to, seconds);
}

} // namespace

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds)
{
    return TweenThrough(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds)
        .Target(rect.Object());
}

Tween TweenAnchoredX(RectTransform& rect, float to, float seconds)
{
    // The setter takes a single number, so the getter has to pick the same coordinate out of the
    // pair.
    const auto get = [](RectTransform* of) { return of->AnchoredPosition().x; };
    return TweenThrough(rect, get, &RectTransform::SetAnchoredX, to, seconds).Target(rect.Object());
}

Tween TweenAnchoredY(RectTransform& rect, float to, float seconds)
{
    const auto get = [](RectTransform* of) { return of->AnchoredPosition().y; };
    return TweenThrough(rect, get, &RectTransform::SetAnchoredY, to, seconds).Target(rect.Object());
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds)
{
    return TweenThrough(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds)
        .Target(rect.Object());
}

// The group's alpha multiplies into the tint of its whole subtree, while the Graphic version
// changes one widget's own colour.
Tween TweenFade(CanvasGroup& group, float toAlpha, float seconds)
{
    return TweenThrough(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, toAlpha, seconds);
}

Tween TweenFade(Graphic& graphic, float toAlpha, float seconds)
{
    return TweenThrough(graphic, &Graphic::Alpha, &Graphic::SetAlpha, toAlpha, seconds);
}

// The colour includes alpha, so running this beside a TweenFade on the same graphic makes both
// write the same value.
Tween TweenColor(Graphic& graphic, Color to, float seconds)
{
    return TweenThrough(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFill(Image& image, float toAmount, float seconds)
{
    return TweenThrough(image, &Image::FillAmount, &Image::SetFillAmount, toAmount, seconds);
}

Tween TweenScroll(ScrollView& view, Vec2 to, float seconds)
{
    return TweenThrough(view, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, to, seconds);
}

Tween TweenScrollY(ScrollView& view, float to, float seconds)
{
    const auto get = [](ScrollView* of) { return of->NormalizedPosition().y; };
    return TweenThrough(view, get, &ScrollView::SetVerticalPosition, to, seconds);
}

} // namespace engine

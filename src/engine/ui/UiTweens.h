#pragma once

#include "engine/animation/ObjectTweens.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;

// As with a move or a scale, the target of these is the rectangle's object.
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds);
Tween TweenAnchoredX(RectTransform& rect, float to, float seconds);
Tween TweenAnchoredY(RectTransform& rect, float to, float seconds);
Tween TweenSizeDelta(RectTransform& rect, Vec2 to, float seconds);

// The target of these is the widget.
Tween TweenFade(CanvasGroup& group, float toAlpha, float seconds);
Tween TweenFade(Graphic& graphic, float toAlpha, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFill(Image& image, float toAmount, float seconds);
/// To a normalised position.
Tween TweenScroll(ScrollView& view, Vec2 to, float seconds);
Tween TweenScrollY(ScrollView& view, float to, float seconds);

} // namespace engine

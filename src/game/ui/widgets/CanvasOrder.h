#pragma once

#include "engine/ui/Canvas.h"
#include "game/Prelude.h"

namespace game {

/// The names by which canvases are passed over when something looks for the front.
namespace CanvasName {

/// The busy spinner's, and that of a modal menu that is closing.
constexpr std::string_view kProgress = "ProgressCanvas";
constexpr std::string_view kNotch = "iPhoneXScreenShower";
constexpr std::string_view kExciter = "UIExciterCanvas";
/// Outlives scenes, and holds only the popups that start-up moves there.
constexpr std::string_view kPopup = "PopupCanvas";

} // namespace CanvasName

bool IsNamedOneOf(const Canvas& canvas, std::initializer_list<std::string_view> names);

/// The canvases that a new popup, menu or spinner has to get in front of, in hierarchy order.
std::vector<Ref<Canvas>> CanvasesToCover();

/// The first of the highest order, which is at least 0; empty when there is none.
Ref<Canvas> Frontmost(const std::vector<Ref<Canvas>>& canvases);
/// One more than that one's order, or 0.
int OrderInFrontOf(const std::vector<Ref<Canvas>>& canvases);

} // namespace game

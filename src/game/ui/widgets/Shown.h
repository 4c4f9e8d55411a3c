#pragma once

#include "game/Prelude.h"

namespace game {

/// Switches the object of a widget that a template may leave out.
inline void SetShown(const Component* widget, bool shown)
{
    if (widget)
        widget->Object().SetActive(shown);
}

inline bool IsShown(const Component* widget)
{
    return widget && widget->Object().IsActive();
}

} // namespace game

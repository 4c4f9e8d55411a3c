#pragma once

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
    std::optional<Color> color;
    /// Times the text's own size.
    float scale = 1;
    bool bold = false;
    /// The key of the picture that the character stands for, if any.
    std::string sprite;

    bool operator==(const TextStyle&) const = default;
};

struct StyledRun {
    std::string text;
    TextStyle style;
};

/// Reads `<color=#rrggbb>`, `<size=24>`, `<size=80%>`, `<b>`, their closing tags, `<br>` and `<sprite=key>`. Anything
/// else stays as it is written.
std::vector<StyledRun> ParseMarkup(std::string_view text, float fontSize);

} // namespace engine

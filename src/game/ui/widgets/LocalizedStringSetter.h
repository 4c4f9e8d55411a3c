#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps the text on its object in the selected language, from when the content has been downloaded. A `Text` with a
/// key does the same without waiting.
class LocalizedStringSetter final : public Component {
public:
    StringKey Key;

    void SetText();

private:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(LocalizedStringSetter, (Component), (Key))

} // namespace game

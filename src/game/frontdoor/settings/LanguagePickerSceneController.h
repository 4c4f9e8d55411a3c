#pragma once

#include "engine/content/Localization.h"
#include "game/Prelude.h"

namespace game {

/// The modal menu in which the player picks a language.
class LanguagePickerSceneController {
public:
    static void UpdateFontFallbackOrderForJapanese(const Locale&) {}
};

} // namespace game

#pragma once

#include "engine/content/Localization.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// One language in the picker, named in that language.
class LanguagePickerListItem final : public Component {
public:
    Ref<Text> mLanguageName;
    /// Shown on the selected language's row.
    Ref<SceneObject> mSelectedMark;

    void SetData(const Locale& aLocale, Callback<const Locale&> aPressCallback);
    void OnButtonPress();

private:
    void MarkIfSelected(const Locale& selected);

    Locale mLocale;
    Callback<const Locale&> mPressCallback;
};
BOOST_DESCRIBE_STRUCT(LanguagePickerListItem, (Component), (mLanguageName, mSelectedMark, OnButtonPress))

} // namespace game

#pragma once

#include "engine/ui/Image.h"
#include "game/frontdoor/settings/LanguagePickerListItem.h"

namespace game {

/// The modal menu "LanguagePicker". With a push token it tells the server first, so that pushes change language too.
class LanguagePickerSceneController final : public Component {
public:
    static constexpr std::string_view FONT_NAME_JAPANESE = "NotoSansJP";
    static constexpr std::string_view FONT_NAME_CHINESE = "NotoSansSC";

    Ref<LanguagePickerListItem> mLanguageButtonTemplate;
    Ref<SceneObject> mLanguageButtonParent;
    Ref<Image> mDimPlane;

    /// The two fonts draw the characters that they share differently, so the one for this language is asked first.
    static void UpdateFontFallbackOrderForJapanese(const Locale& aLocale);

private:
    void OnStart() override;
    void SetLocale(const Locale& aLocale);
    void UpdateSubscriptionsSuccess(const Locale& aLocale);
};
BOOST_DESCRIBE_STRUCT(LanguagePickerSceneController, (Component),
                      (mLanguageButtonTemplate, mLanguageButtonParent, mDimPlane))

} // namespace game

/*
 * Fills one row of the language list and keeps its mark in step with the selected locale. SetData
 * stores the locale and callback before it marks the row, because MarkIfSelected compares against
 * the stored code. A press hands that same locale to the callback.
 */
#include "game/frontdoor/settings/LanguagePickerListItem.h"

#include "engine/core/Strings.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"

namespace game {

REGISTER_COMPONENT(LanguagePickerListItem)

void LanguagePickerListItem::SetData(const Locale& aLocale, Callback<const Locale&> aPressCallback)
{
    mLocale = aLocale;
    mPressCallback = std::move(aPressCallback);
    mLanguageName->SetText(ToUpper(StringUtils::UIStringList("LanguageName", {}, aLocale.code)));
    Object().SetName(aLocale.code);

    Localization& localization = World::Current().Get<Localization>();
    // Marks the row at once, without waiting for the next change of locale.
    MarkIfSelected(localization.SelectedLocale());
    localization.OnLocaleChanged.Add(this, &LanguagePickerListItem::MarkIfSelected);
}

void LanguagePickerListItem::MarkIfSelected(const Locale& selected)
{
    mSelectedMark->SetActive(selected.code == mLocale.code);
}

void LanguagePickerListItem::OnButtonPress()
{
    mPressCallback(mLocale);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

} // namespace game

/*
 * Builds a row for each available locale and applies the one that is pressed. With a saved push
 * token the choice goes to the server first and is applied in the success callback; without one it
 * is applied at once. Applying it reorders the fallback fonts, selects the locale, stores its code
 * and drops the cached mailbox summary.
 */
#include "game/frontdoor/settings/LanguagePickerSceneController.h"

#include "engine/core/Strings.h"
#include "game/app/PrefManager.h"
#include "game/frontdoor/notifications/OSNotificationManager.h"
#include "game/frontdoor/settings/NodeFlag.h"
#include "game/server/account/DeviceRecords.h"
#include "game/server/screens/ServerCall.h"

namespace game {

REGISTER_COMPONENT(LanguagePickerSceneController)

void LanguagePickerSceneController::OnStart()
{
    for (const Locale& locale : World::Current().Get<Localization>().AvailableLocales()) {
        Instantiate(mLanguageButtonTemplate, mLanguageButtonParent.Get())
            ->SetData(locale, {this, &LanguagePickerSceneController::SetLocale});
    }
    mDimPlane->SetEnabled(NodeFlag(NodeKey::LanguagePickerDimPlane, true));
}

void LanguagePickerSceneController::SetLocale(const Locale& aLocale)
{
    const std::string token = OSNotificationManager::SavedPushToken();
    if (token.empty())
        return UpdateSubscriptionsSuccess(aLocale);
    // The lambdas copy the locale because they run after this call, when the reference may be
    // gone.
    ServerCall{.retry = {this, [this, aLocale] { SetLocale(aLocale); }}, .popup = {.playSound = false}}.Send(
        &RestLibrary::UpdateNotificationSubscriptions, {this, [this, aLocale] { UpdateSubscriptionsSuccess(aLocale); }},
        MakePushNotificationRequest(token, aLocale.code,
                                    OSNotificationManager::Instance()->GetNotificationSubscriptions()));
}

void LanguagePickerSceneController::UpdateSubscriptionsSuccess(const Locale& aLocale)
{
    // Comes before the selection, so that whatever redraws on it finds the new order.
    UpdateFontFallbackOrderForJapanese(aLocale);
    World::Current().Get<Localization>().SelectLocale(aLocale.code);
    PrefManager::SetDeviceString(PrefManager::pref_localeSelected, aLocale.code);
    ServerDataCacheManager::RemoveCacheEntry(ServerCacheDataType::MAILBOX_SUMMARY);
}

void LanguagePickerSceneController::UpdateFontFallbackOrderForJapanese(const Locale& aLocale)
{
    const std::string_view preferred = aLocale.code == "ja" ? FONT_NAME_JAPANESE : FONT_NAME_CHINESE;
    // Ranks a font 0 if it is neither of the two, 1 if preferred, 2 if the other. For "ja",
    // [NotoSansSC, Latin, NotoSansJP] becomes [Latin, NotoSansJP, NotoSansSC].
    const auto rank = [preferred](const std::string& font) {
        if (!Contains(font, FONT_NAME_JAPANESE) && !Contains(font, FONT_NAME_CHINESE))
            return 0;
        return Contains(font, preferred) ? 1 : 2;
    };
    Fonts& fonts = World::Current().Get<Fonts>();
    std::vector<std::string> order = fonts.FallbackOrder();
    // Stable, so that fonts of equal rank keep their order.
    std::ranges::stable_sort(order, {}, rank);
    if (order != fonts.FallbackOrder())
        fonts.SetFallbackOrder(std::move(order));
}

} // namespace game

/*
 * Fills a debug panel with one row for each configured video ad, next to the download state and
 * the player's other games. The controller's Init destroys the rows of the last fill, writes its
 * texts and then clones the row template once per ad. Each row keeps its own copy of its ad, so a
 * press can open the video player without going back to the controller.
 */
#include "game/store/ads/ZRCustomAdDebugController.h"

#include "engine/core/Strings.h"
#include "game/app/GameManager.h"
#include "game/store/ads/AdManager.h"
#include "game/ui/menus/ModalMenuController.h"
#include "game/ui/menus/ModalMenuNavData.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

// Printed as AdsSinceLastView for an ad without a stored total, to stand apart from a real count.
constexpr int kNoCount = -999;
constexpr float kRowHeight = 220;
constexpr float kLanguageHeight = 30;

std::string GameName(int gameId)
{
    return NameOf(BFM_Enums::GameID(gameId));
}

std::string OtherGames()
{
    // A list that the server never sent and an empty one both end up as NONE.
    std::string names;
    for (const int gameId :
         GameManager::Instance()->serverConfigCache.customAdOtherGameIdsOwned.value_or(std::vector<int>()))
        names += "    " + GameName(gameId);
    return names.empty() ? "Other games with an account: NONE" : "Other games with an account:" + names;
}

} // namespace

REGISTER_COMPONENT(ZRCustomAdDebugRow)
REGISTER_COMPONENT(ZRCustomAdDebugController)

void ZRCustomAdDebugRow::Init(const ZRCustomVideoAd& ad)
{
    displayAd = ad;
    const ZRCustomVideoAdTotal* total = AdManager::Instance()->storedVideoAdTotals.Find(ad.videoID);
    urlText->SetText(fmt::format("AD CODE={}   URL={}", ad.videoID, ad.videoUrl));
    androidText->SetText(ad.androidTargetUrl);
    iosText->SetText(ad.iOSTargetLinkUrl);
    miscText->SetText(
        fmt::format("Volume={}      PlayEveryXAds={}    AdsSinceLastView={}      SkipIfHaveGame={}      Disable={}",
                    ad.volume, ad.playEveryXAds, total ? total->adsSinceLastView : kNoCount,
                    GameName(ad.skipIfHasGameID), ad.isDisabled ? "<color=red>TRUE</color>" : "False"));

    std::string overrides;
    for (const ZRCustomVideoOverrideLanguage& language : ad.applicableLanguages)
        overrides +=
            fmt::format("{}   {}\n", ToUpper(language.languageCode, Culture::Invariant()), language.overrideURL);
    overrideText->SetText(overrides);
    // Each language adds one line of text, so two of them give 220 + 2 * 30 = 280. A row without
    // languages keeps the template's size.
    if (!ad.applicableLanguages.empty())
        rowPanel->SetSize({0, kRowHeight + kLanguageHeight * float(ad.applicableLanguages.size())});
}

void ZRCustomAdDebugRow::rowPressed()
{
    const ModalMenuNavData navData{.mainMenuPanelMovement = BFM_Enums::MenuPanelMovement::MENU_N_TOPBAR};
    // The null callback means that nobody hears the result. The player only tests whether
    // HandleVolume is present, so an empty value is enough to make it pause the game's sound.
    Object().GetComponentInParent<ModalMenuController>()->OpenInPlace(
        "ZRYouTubePlayer", NodeData{{NodeKey::ModalMenuNavData, navData},
                                    {NodeKey::ZRCustomVideoAd, CustomAdShowing{displayAd, nullptr}},
                                    {NodeKey::HandleVolume, {}}});
}

void ZRCustomAdDebugController::Init()
{
    // The exchange empties mRows before the old rows go, so a repeated fill never holds on to a
    // destroyed row.
    for (const Ref<ZRCustomAdDebugRow>& row : std::exchange(mRows, {}))
        Destroy(row->Object());
    localURLs->SetText(fmt::format("Downloading:{}\n\n{}",
                                   AdManager::Instance()->IsDownloadingCustomVideo() ? "True" : "False",
                                   AdManager::GetAllLocalURLs()));
    gamesLoggedInText->SetText(OtherGames());
    for (const ZRCustomVideoAd& ad : AdManager::ConfiguredAds())
        mRows.emplace_back(Instantiate(rowTemplate, listPanel.Get()))->Init(ad);
}

} // namespace game

/*
 * Gives the error screens their shared start, their ways out and their texts. Init stores the
 * request and the callback for opening another screen, then hands over to the derived screen's
 * ControlledStart. A screen leaves by going back, by going home, by a restart or by calling
 * newErrorAction, which has the scene replace it.
 */
#include "game/content/errors/ErrorPrefabBase.h"

#include "engine/content/Localization.h"

#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/errors/AssetBundleDisplayRow.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {

void ErrorPrefabBase::Init(ErrorDisplay request, SpriteManager* sprites, Callback<const ErrorDisplay&> showOther,
                           bool cameFromTestMenu)
{
    errorDisplay = std::move(request);
    spriteManager = sprites;
    newErrorAction = std::move(showOther);
    if (testMenuReturn)
        testMenuReturn->SetActive(cameFromTestMenu);
    BF_Logger::LogAppTrace("ErrorPrefabBase:Init|Entered error scene: {}", errorDisplay.LogTheError());
    // Must stay last, because overrides read what was stored above: CoreDataErrorController words
    // its detail text from errorDisplay.
    ControlledStart();
}

void ErrorPrefabBase::ReturnToPreviousScene()
{
    if (errorDisplay.previousNavigationNode.name.empty()) {
        GameManager::Restart();
        return;
    }
    // A popup's button may be the caller, and going back is refused during its transition.
    NavigationManager::EndTransition();
    NavigationManager::GoBackWithData(errorDisplay.previousNavigationData);
}

void ErrorPrefabBase::ReturnToTestMenu()
{
    // The callback leads to StartErrorPrefab, which destroys the current screen, so nothing that
    // needs this object should follow the call.
    newErrorAction(ErrorDisplay(BFM_Enums::ErrorDisplayType::TestError));
}

void ErrorPrefabBase::RestartButton()
{
    GameManager::Restart();
}

void ErrorPrefabBase::ShowTexts(std::string_view headerKey, std::string_view detailKey)
{
    headerText->SetText(StringUtils::UIString(headerKey));
    detailText->SetText(detailKey.empty() ? "" : StringUtils::UIString(detailKey));
}

void ErrorPrefabBase::ShowPopup(std::string_view headerKey, const std::string& body, Callback<> action)
{
    ModalManager::ShowInfoPopup(StringUtils::UIString(headerKey), body, StringUtils::UIString("ContinueButton"),
                                std::move(action));
}

std::string ErrorPrefabBase::Worded(const std::string& text)
{
    static constexpr std::string_view kDownloading = "Error downloading ";
    // For "Error downloading cards: timeout" the prefix takes 18 characters and the colon is at
    // 23, so 5 characters remain, "cards". With no colon, find gives npos, and npos minus 18 is
    // still large enough for substr to run to the end. A text that is only the prefix names
    // nothing and goes to the table lookup below.
    if (text.starts_with(kDownloading) && text.size() > kDownloading.size()) {
        // What failed is named by a key or a bundle, and after a colon why; the player reads what it belongs to.
        const std::string failed = text.substr(kDownloading.size(), text.find(':') - kDownloading.size());
        // An empty list means that no bundle is known for the name, and the name itself is then
        // worded.
        const std::vector<BF_BundleManifestItem> bundles = BF_AssetServer::RequiredBundles(failed);
        return StringUtils::UIString("ErrorDownloadingBundle",
                                     ContentNameOf(bundles.empty() ? failed : bundles.front().Name));
    }
    const std::string* worded = World::Current().Get<Localization>().Find(text);
    return worded ? *worded : text;
}

void ErrorPrefabBase::LeaveForHome()
{
    // The session is tested first, as it may be absent. Home needs both a playable session and an
    // auth token.
    const Ref<GameManager> session = GameManager::Instance();
    if (session && session->IsPlayable() && !AuthManager::currentPlayerAuth().authToken.empty())
        NavigationManager::GoHome();
    else
        GameManager::Restart();
}

} // namespace game

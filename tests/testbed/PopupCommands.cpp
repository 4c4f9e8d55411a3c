/*
 * Shows samples of the game's popups, dialogs, hints and reward effects, one group for each word
 * given to `sample`. The handler looks the word up in a table of functions; these gather their
 * texts by key and their icons by name, and hand them to the managers that show them. The buttons'
 * callbacks are empty, so pressing one sets off nothing of the sample's own. `open-page` stands
 * apart and opens the web overlay.
 */
#include "game/app/CentralDispatch.h"
#include "game/app/StringUtils.h"
#include "game/ui/exciters/ExciterProperties.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/RarityDisplay.h"
#include "game/ui/widgets/UITouchHand.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

using tools::Arguments;
using tools::Driver;

/// The samples speak in the game's own words, so that each language can be looked at.
std::string Worded(std::string_view key)
{
    return StringUtils::UIString(key);
}

Asset<Sprite> Icon(const std::string& name)
{
    // The name is completed to a content key: `gem` becomes `art/icons/gem`.
    return World::Current().Assets().Load<Sprite>("art/icons/" + name);
}

void ShowInput()
{
    TextInputButtonDetails input;
    input.buttonTitle = Worded("ButtonConfirm");
    input.costImage = Icon("gem");
    // UIString is called directly where a text takes a number, since Worded passes on the key
    // alone.
    input.costTitle = StringUtils::UIString("Cost", 50);
    // This is not looked up by key, so it reads the same in every language.
    input.startText = "Biscuit";
    ModalManager::showInputDialog({.title = Worded("NicknameChangeTitle"),
                                   .prefabName = "TextEditPanel",
                                   .screenSpaceLocation = ScreenSpaceLocation::MIDDLE_CENTER,
                                   .question = StringUtils::UIString("NicknameChangeMessage", 15),
                                   .button2Details = EventButtonDetails{.buttonTitle = Worded("ButtonCancel")}},
                                  input);
}

void ShowHints()
{
    ModalManager::showToast(Worded("TaskFinished"), Worded("Task5"));
    ModalManager::ShowTimedInfo(Worded("WaitingOnHost"));
    CentralDispatch::OnProgressNeeded.Raise(nullptr);
    // The scene must already hold a UITouchHand, as it is used unchecked. The hand's own object is
    // also what the rarity glow is given.
    const Ref<UITouchHand> hand = World::Current().FindComponent<UITouchHand>();
    hand->PlayTouchHandAnimation({400, -100});
    RarityDisplay::CreateRarityGlow(BFM_Enums::CosmeticRarity::Epic, &hand->Object());
}

void ShowExciter()
{
    // The extra data tells the exciter to set the text of `Amount` to `+250`; it travels with the
    // prefab's name as node data.
    const ExciterProperties properties{.mExciterPrefabName = "RewardExciter",
                                       .ExtraData = {{BFM_Enums::ExciterInstruction::SetText, "Amount", "+250"}}};
    NavigationManager::PlayUIExciter({{NodeKey::ExciterProperties, properties}});
}

Value ShowSample(Driver&, Arguments& arguments)
{
    // The table holds plain function pointers, so a lambda may stand beside the named functions
    // only as long as it captures nothing.
    const std::map<std::string, void (*)()> samples{
        {"info", [] { ModalManager::ShowInfoPopup(Worded("Success"), Worded("AppRatingThankYou")); }},
        {"retry",
         [] {
             ModalManager::showRetryCancel(Worded("CommError"), Worded("CommErrorRetry"), Icon("wifi_off"), {}, {});
         }},
        {"warning",
         [] {
             ModalManager::show2ButtonDialog(Worded("LeaveLobbyHeader"), Worded("LeaveLobbyBody"), Worded("ButtonYes"),
                                             {}, true, Worded("ButtonNo"), {}, false);
         }},
        {"dialog",
         [] {
             ModalManager::ShowDialogBox(
                 Worded("ForfeitInfoBody"), Worded("ContinueButton"), [] {}, Worded("ButtonCancel"), [] {});
         }},
        {"input", &ShowInput},
        {"hints", &ShowHints},
        {"exciter", &ShowExciter},
    };
    // An unknown word throws here, before anything is shown.
    samples.at(arguments.Word())();
    return {};
}

Value OpenPage(Driver&, Arguments& arguments)
{
    // Takes the whole rest of the line, since HTML may contain spaces. Address and markup go under
    // the same key.
    NavigationManager::LoadMenuOverlay("Webview", false, NodeData{{NodeKey::WebViewTargetURL, arguments.Rest()}});
    return {};
}

const tools::CommandSet kCommands{
    {"sample", "info|retry|warning|dialog|input|hints|exciter: shows one in the scene PopupShow", &ShowSample},
    {"open-page", "ADDRESS|HTML: opens the in-app web page", &OpenPage},
};

} // namespace
} // namespace game

#include "game/app/CentralDispatch.h"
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

constexpr const char* kLongText = "The stall has run out of corks for the moment. Check that the fairground's lights "
                                  "are still on, and then have another go.";

Asset<Sprite> Icon(const std::string& name)
{
    return World::Current().Assets().Load<Sprite>("art/icons/" + name);
}

void ShowInput()
{
    TextInputButtonDetails input;
    input.buttonTitle = "Change";
    input.costImage = Icon("gem");
    input.costTitle = "50";
    input.startText = "Biscuit";
    ModalManager::showInputDialog({.title = "Your name",
                                   .prefabName = "TextEditPanel",
                                   .screenSpaceLocation = ScreenSpaceLocation::MIDDLE_CENTER,
                                   .question = "What shall the others call you?",
                                   .button2Details = EventButtonDetails{.buttonTitle = "Cancel"}},
                                  input);
}

void ShowHints()
{
    ModalManager::showToast("Mission complete", "Hit twenty targets in a row without a single miss");
    ModalManager::ShowTimedInfo("Pudding has left the match");
    CentralDispatch::OnProgressNeeded.Raise(nullptr);
    const Ref<UITouchHand> hand = World::Current().FindComponent<UITouchHand>();
    hand->PlayTouchHandAnimation({400, -100});
    RarityDisplay::CreateRarityGlow(BFM_Enums::CosmeticRarity::Epic, &hand->Object());
}

void ShowExciter()
{
    const ExciterProperties properties{.mExciterPrefabName = "RewardExciter",
                                       .ExtraData = {{BFM_Enums::ExciterInstruction::SetText, "Amount", "+250"}}};
    NavigationManager::PlayUIExciter({{NodeKey::ExciterProperties, properties}});
}

Value ShowSample(Driver&, Arguments& arguments)
{
    const std::map<std::string, void (*)()> samples{
        {"info", [] { ModalManager::ShowInfoPopup("Well done", "Your feedback has been sent."); }},
        {"retry", [] { ModalManager::showRetryCancel("Communication error", kLongText, Icon("wifi_off"), {}, {}); }},
        {"warning",
         [] { ModalManager::show2ButtonDialog("Leave", "For good?", "Delete", {}, true, "Stay", {}, false); }},
        {"dialog",
         [] {
             ModalManager::ShowDialogBox(
                 kLongText, "Go on", [] {}, "Skip", [] {});
         }},
        {"input", &ShowInput},
        {"hints", &ShowHints},
        {"exciter", &ShowExciter},
    };
    samples.at(arguments.Word())();
    return {};
}

Value OpenPage(Driver&, Arguments& arguments)
{
    NavigationManager::LoadMenuOverlay("Webview", false, NodeData{{NodeKey::WebViewTargetURL, arguments.Rest()}});
    return {};
}

const tools::CommandSet kCommands{
    {"sample", "info|retry|warning|dialog|input|hints|exciter: shows one in the scene PopupShow", &ShowSample},
    {"open-page", "ADDRESS|HTML: opens the in-app web page", &OpenPage},
};

} // namespace
} // namespace game

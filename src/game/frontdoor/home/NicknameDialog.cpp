/*
 * Lets the player edit the nickname in a popup and sends the new one to the server. Open builds
 * the popup from the profile's nickname status and keeps the popup and the price of the change in
 * fields, which the later callbacks read. Each edit goes through OnNameChange, which switches the
 * button between cancelling and confirming, and the button's action is SubmitNameChange. On
 * success the session's profile is updated before OnChanged is raised, and on failure a popup
 * tells the player.
 */
#include "game/frontdoor/home/NicknameDialog.h"

#include "engine/ui/Canvas.h"
#include "game/app/GameManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/server/screens/ServerCall.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/Shown.h"

namespace game {
namespace {

using NicknameStatus = BFM_Enums::NicknameStatus;

constexpr Color kUnchangedColor = Color::FromHex(0x8d84a8);
constexpr Color kChangedColor = Color::FromHex(0xff9a16);
constexpr Color kLockedFieldColor = Color::FromHex(0x2d1a5a);

const PlayerResponse& Profile()
{
    return GameManager::Instance()->playerProfile;
}

// Empty when the change is not a paid one, and also when the pricing has no entry for it. The
// price is copied out, so it no longer depends on the pricing table.
std::optional<ProductPrice> PriceOfChange()
{
    if (Profile().nicknameStatus != NicknameStatus::PLAYER_CHANGE_FOR_COST)
        return std::nullopt;
    const ProductPrice* price =
        GameManager::Instance()->productPricing.GetPrice(BFM_Enums::ProductType::NICKNAME, 1, 1);
    return price ? std::optional(*price) : std::nullopt;
}

// Leaves the popup readable but without its button and with a field that takes no input, for a
// name that may not be changed.
void Lock(ModalPanel& popup)
{
    popup.button1->Object().SetActive(false);
    popup.textInput->SetInteractable(false);
    popup.textInput->GetComponent<Image>()->SetColor(kLockedFieldColor);
    popup.textInput->mLabel->SetColor(Color::FromHex(0xffffff));
}

} // namespace

REGISTER_COMPONENT(NicknameDialog)

void NicknameDialog::Open()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    const NicknameStatus status = Profile().nicknameStatus;
    const bool locked = status == NicknameStatus::NICKNAME_NOT_CHANGEABLE;
    const std::string rules = StringUtils::UIString("NicknameChangeMessage", PlayerResponse::sMaxNicknameChars);

    TextInputButtonDetails button;
    button.buttonTitle = StringUtils::UIString("ButtonDone");
    button.stringAction = {this, &NicknameDialog::SubmitNameChange};
    button.startText = Profile().playerName;
    button.minCharacterLimit = PlayerResponse::sMinNicknameChars;
    button.maxCharacterLimit = PlayerResponse::sMaxNicknameChars;
    button.autoSelectText = false;
    // The price is fixed when the popup opens, so SubmitNameChange sends the same one that was
    // used for the button.
    mNicknameChangePrice = PriceOfChange();
    if (mNicknameChangePrice) {
        // A price of 50 hc shows 50 with the diamond, and one of 0 hc and 2000 sc shows 2000 with
        // the coin.
        const bool inGems = mNicknameChangePrice->hc > 0;
        button.costTitle = StringUtils::UIString("Cost", inGems ? mNicknameChangePrice->hc : mNicknameChangePrice->sc);
        button.costImage = SceneAssetManager::GetSprite(inGems ? sprites::general_diamond : sprites::general_coin);
    }

    Canvas* canvas = Canvas::RootOf(Object());
    // A menu over the screens, such as the profile, has its canvas below its root.
    if (!canvas)
        canvas = Object().GetComponentInChildren<Canvas>().Get();
    // The popup's height comes from the canvas: at 1920 units and a top margin of 200 it is 1920 /
    // 2 - 200 = 760. Without a canvas it is 0.
    ModalDetails details{.title = StringUtils::UIString("NicknameChangeTitle"),
                         .prefabName = "TextEditPanel",
                         .spawnPoint = {0, canvas ? canvas->GetRect().Height() / 2 - mTopMargin : 0, 0},
                         .tapOutsideCallsButton = ModalDetails::kNoButton};
    // A locked name gets the violation text whatever the other settings are. The rules appear here
    // only for a paid change, but the field's placeholder carries them in each case.
    if (locked)
        details.question = StringUtils::UIString("NicknameViolation");
    else if (status == NicknameStatus::PLAYER_CHANGE_FOR_COST && mExplainsPaidChange)
        details.question = rules;
    if (locked && mBuzzesWhenLocked)
        SoundManager::PlaySoundAndForget(sounds::ui_error);

    mPopup = ModalManager::showInputDialog(details, button, canvas);
    if (!mPopup)
        return;
    mPopup->textInput->mOnValueChanged.Add(this, &NicknameDialog::OnNameChange);
    mPopup->textInput->mPlaceholder->SetText(rules);
    // Called once by hand with the current name, so that the button starts out as a cancel button
    // without a price, before anything is typed.
    OnNameChange(Profile().playerName);
    // Locking comes last, after OnNameChange has set up the button that it then hides.
    if (locked)
        Lock(*mPopup);
}

void NicknameDialog::OnNameChange(std::string aNewName)
{
    if (!mPopup)
        return;
    // The comparison is exact, so going from "Fox1" to "fox1" counts as a change.
    const bool unchanged = aNewName == Profile().playerName;
    mPopup->button1Text->SetText(StringUtils::UIString(unchanged ? "ButtonCancel" : "ButtonConfirm"));
    // The price belongs to the change: while the button only cancels, it shows none.
    const bool priced = mNicknameChangePrice.has_value() && !unchanged;
    SetShown(mPopup->button1CostImage, priced);
    SetShown(mPopup->button1CostText, priced);
    if (mGreyWhileUnchanged)
        mPopup->button1->GetComponent<Image>()->SetColor(unchanged ? kUnchangedColor : kChangedColor);
}

void NicknameDialog::SubmitNameChange(const std::string& aNewName)
{
    // With the name unchanged the button reads as cancel, so pressing it sends nothing.
    if (aNewName == Profile().playerName)
        return;
    // The request always carries a price. Without a stored one, a default ProductPrice fills the
    // two fields.
    const ProductPrice price = mNicknameChangePrice.value_or(ProductPrice{});
    ServerCall{.onFailure = {this, &NicknameDialog::SubmitNameChangeFailure}}.Send(
        &RestLibrary::SetPlayerNickname, {this, &NicknameDialog::SubmitNameChangeSuccess},
        PlayerNicknameUpdateRequest{aNewName, price.sc, price.hc});
}

void NicknameDialog::SubmitNameChangeSuccess(const PlayerResponse& profile)
{
    // The session takes the new profile first, so whoever listens to OnChanged finds it up to
    // date.
    GameManager::Instance()->HandlePlayerResponse(profile);
    if (mNicknameChangePrice || mAlwaysRings)
        SoundManager::PlaySoundAndForget(sounds::ui_cash_register);
    OnChanged.Raise(profile.playerName);
}

void NicknameDialog::SubmitNameChangeFailure(const RestResponseError& error)
{
    // A rejected name and any other failure differ only in the fallback text passed to MessageOr.
    const bool invalid = error.restResponse == RestResponse::NICKNAME_VALIDATION_ERROR;
    ModalManager::ShowInfoPopup(StringUtils::UIString("Error"),
                                error.MessageOr(invalid ? "NicknameErrorInvalid" : "NicknameErrorGen"));
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

} // namespace game

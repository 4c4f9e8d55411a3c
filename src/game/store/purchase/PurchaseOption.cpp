/*
 * Fills a store button from a ProductPrice and turns a press into a callback carrying the button's
 * key. initPurchaseButton stores price, key and callback and then writes the labels, so it has to
 * run before handleButtonPush can report anything. The resource variant runs that same setup with
 * its own OnPress as the callback, which adds the button's position and passes the press on.
 * Labels and images declared optional are checked before use.
 */
#include "game/store/purchase/PurchaseOption.h"

#include "game/app/BF_Logger.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/store/purchase/PurchaseManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

// A missing label is skipped and an inactive one is switched on, so an optional label can stay
// hidden until there is text for it.
void Show(Text* label, std::string text)
{
    if (!label)
        return;
    label->Object().SetActive(true);
    label->SetText(std::move(text));
}

std::string AmountLine(const ProductPrice& price, BFM_Enums::CurrencyType currency)
{
    const std::string key = "CurrencyAmount" + NameOf(currency);
    // The quantity already includes the bonus: 1200 with a bonus of 200 reads as 1000 plus 200.
    if (price.bonus > 0)
        return StringUtils::UIString(key + "Bonus", ToText(price.quantity - price.bonus, "n0"), price.bonus);
    return StringUtils::UIString(price.quantity == 1 ? key + "Single" : key, ToText(price.quantity, "n0"));
}

} // namespace

REGISTER_COMPONENT(PurchaseOption)
REGISTER_COMPONENT(ResourcePurchaseOption)

void PurchaseOption::initPurchaseButton(const ProductPrice& price, PurchaseItemKey key,
                                        onPurchaseOptionButtonPush callback)
{
    _productPrice = price;
    _purchaseKey = key;
    _buttonCallback = std::move(callback);
    if (!price.headerText.empty())
        Show(_productHeaderText, StringUtils::UIString(price.headerText));
    Show(_quantityText, ToText(price.quantity, "n0"));
    ShowPrice();
    if (_bonusText && _bonusBgImage) {
        _bonusBgImage->SetEnabled(price.bonus > 0);
        _bonusText->SetEnabled(price.bonus > 0);
        _bonusText->SetText(StringUtils::UIString("StoreBonusFree", price.bonus));
    }
    if (_displayImage)
        _displayImage->SetSprite(SceneAssetManager::GetSprite(price.displayImageName));
}

void PurchaseOption::ShowPrice()
{
    const ProductPrice& price = _productPrice;
    // With neither currency set the price is real money, so the text comes from PurchaseManager by
    // product code and the currency icon is left alone.
    if (price.hc <= 0 && price.sc <= 0)
        return _priceText->SetText(PurchaseManager::Instance()->GetLocalizedCurrencyAmount(price.externalPurchaseCode));
    // hc wins when both are set, and the icon below follows the same test.
    _priceText->SetText(ToText(price.hc > 0 ? price.hc : price.sc, "#,#"));
    if (_priceCurrencyImage) {
        _priceCurrencyImage->Object().SetActive(true);
        _priceCurrencyImage->SetSprite(SceneAssetManager::GetSprite(
            price.hc > 0 ? sprites::menu_asset_icon_spritesheet_3 : sprites::menu_asset_icon_spritesheet_0));
    }
}

void PurchaseOption::handleButtonPush()
{
    if (NavigationManager::IsInTransition(false))
        return;
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    try {
        _buttonCallback(_purchaseKey);
    } catch (const std::exception& error) {
        BF_Logger::LogError("PurchaseOption:handleButtonPush|Error on ball purchase button: {}", error.what());
        ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), StringUtils::UIString("ErrorPurchaseBody"));
    }
}

void ResourcePurchaseOption::CustomInitPurchaseButton(const ProductPrice& price, PurchaseItemKey key,
                                                      Callback<const PurchaseItemKey&, Vec3> buttonCallback,
                                                      Asset<Sprite> buttonSprite)
{
    footerImage->SetSprite(std::move(buttonSprite));
    initPurchaseButton(price, key, {this, &ResourcePurchaseOption::OnPress});
    mButtonCallback = std::move(buttonCallback);
    // The base setup may write price.headerText to this same label, so the amount line has to come
    // after it to be what stays.
    Show(_productHeaderText, AmountLine(price, BFM_Enums::CurrencyType(key.productTypeID)));
}

} // namespace game

#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/purchase/PurchaseItemKey.h"
#include "protocol/records/Products.h"

namespace game {

/// A button that shows one price, and hands its key back when pressed.
class PurchaseOption : public Component {
public:
    using onPurchaseOptionButtonPush = Callback<const PurchaseItemKey&>;

    Ref<Text> _priceText;
    OptionalRef<Text> _productHeaderText;
    OptionalRef<Image> _priceCurrencyImage;
    OptionalRef<Text> _quantityText;
    OptionalRef<Image> _displayImage;
    OptionalRef<Text> _bonusText;
    OptionalRef<Image> _bonusBgImage;

    virtual void initPurchaseButton(const ProductPrice& price, PurchaseItemKey key,
                                    onPurchaseOptionButtonPush callback);
    void handleButtonPush();
    const ProductPrice& productPrice() const { return _productPrice; }

private:
    void ShowPrice();

    ProductPrice _productPrice;
    PurchaseItemKey _purchaseKey;
    onPurchaseOptionButtonPush _buttonCallback;
};
BOOST_DESCRIBE_STRUCT(PurchaseOption, (Component),
                      (_priceText, _productHeaderText, _priceCurrencyImage, _quantityText, _displayImage, _bonusText,
                       _bonusBgImage, handleButtonPush))

/// An offer of coins or gems. Its press also says where it is, for the currency to fly from.
class ResourcePurchaseOption final : public PurchaseOption {
public:
    Ref<Image> footerImage;

    void CustomInitPurchaseButton(const ProductPrice& price, PurchaseItemKey key,
                                  Callback<const PurchaseItemKey&, Vec3> buttonCallback, Asset<Sprite> buttonSprite);

private:
    void OnPress(const PurchaseItemKey& key) { mButtonCallback(key, Object().Position()); }

    Callback<const PurchaseItemKey&, Vec3> mButtonCallback;
};
BOOST_DESCRIBE_STRUCT(ResourcePurchaseOption, (PurchaseOption), (footerImage))

} // namespace game

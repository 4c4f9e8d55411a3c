/*
 * Applies shared colours and sprites to the image or text beside each component. Button colours
 * and sprites are set once, while a text's colour is checked every frame and set again when its
 * choice changes.
 */
#include "game/ui/widgets/PaletteSetters.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/ui/widgets/AppColors.h"

namespace game {
namespace {

// In the order of their enumerations.
constexpr Color kButtonColors[] = {AppColors::buttonGreen, AppColors::buttonRed, AppColors::buttonGrey,
                                   AppColors::buttonYellow};
// Orange, for one, has the value 4 and so picks `buttonOrange`. A colour added in the middle of
// one list must go in the same place in the other.
constexpr Color kTextColors[] = {AppColors::buttonGreen,    AppColors::textLightRed, AppColors::buttonRed,
                                 AppColors::textGrey,       AppColors::buttonOrange, AppColors::textBlue,
                                 AppColors::textLightGreen, AppColors::textYellow};

// Index 4 among the four button colours gives `otherwise`, as does a negative one.
Color ColorAt(std::span<const Color> colors, int index, Color otherwise)
{
    return index >= 0 && index < std::ssize(colors) ? colors[index] : otherwise;
}

} // namespace

REGISTER_COMPONENT(AppColorSetter)
REGISTER_COMPONENT(AppTextColorSetter)
REGISTER_COMPONENT(AppSpriteSetter)

void AppColorSetter::OnCreate()
{
    // Read once, so changing `mColor` later does not repaint the image.
    if (const Ref<Image> image = GetComponent<Image>())
        image->SetColor(ColorAt(kButtonColors, int(mColor), AppColors::buttonGreen));
}

void AppTextColorSetter::SetColor(int color)
{
    colorSet = color;
    if (const Ref<Text> label = GetComponent<Text>())
        label->SetColor(ColorAt(kTextColors, color, Color::White()));
}

void AppTextColorSetter::OnUpdate()
{
    if (int(mColor) != colorSet)
        SetColor(int(mColor));
}

void AppSpriteSetter::OnStart()
{
    if (const Ref<Image> image = GetComponent<Image>())
        image->SetSprite(SceneAssetManager::GetSprite(mSpriteName));
}

} // namespace game

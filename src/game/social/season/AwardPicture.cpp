/*
 * Turns a season award, given by its type and bitPos, into what the player sees: a catalogue
 * item's picture, a stock sprite for an amount, or a word for a title. CosmeticTypeOf separates
 * items from amounts.
 */
#include "game/social/season/AwardPicture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/server/cache/ServerDataCacheManager.h"
#include "game/store/wallet/CurrencyCounts.h"

namespace game {
namespace {

Asset<Sprite> SpriteOfAmount(SeasonPassAwardType type)
{
    switch (type) {
    case SeasonPassAwardType::SoftCurrency:
        return SceneAssetManager::GetSprite(sprites::general_coin);
    case SeasonPassAwardType::PackDiscount:
        return SceneAssetManager::GetSprite(sprites::pack_placeholder);
    case SeasonPassAwardType::HardCurrency:
        return SceneAssetManager::GetSprite(sprites::general_diamond);
    default:
        return nullptr;
    }
}

} // namespace

const Cosmetic* CosmeticOfAward(SeasonPassAwardType type, int bitPos)
{
    // Without a cosmetic type there is nothing to look up, and bitPos is ignored.
    const auto cosmeticType = CosmeticTypeOf(type);
    return cosmeticType ? BF_AssetServer::Instance()->GetCosmeticFromDatabases(*cosmeticType, bitPos) : nullptr;
}

void ShowAwardPicture(SeasonPassAwardType type, int bitPos, Image& image, Text& titleText)
{
    const bool isTitle = type == SeasonPassAwardType::Title;
    // Text and image are both set on each call, so widgets used for another award before keep
    // nothing of it.
    titleText.SetText(isTitle ? StringUtils::UIString("CosmeticType5") : "");
    image.Object().SetActive(!isTitle);
    // An item without a picture name is treated like one the catalogues lack: SpriteOfAmount then
    // gives null for it.
    if (const Cosmetic* cosmetic = CosmeticOfAward(type, bitPos); cosmetic && !cosmetic->UIImage.empty())
        BF_AssetServer::Instance()->LoadSpriteAsync(cosmetic->UIImage, &image);
    else
        BF_AssetServer::Instance()->SetSprite(SpriteOfAmount(type), image);
}

void StreamAward(SeasonPassAwardType type, const Vec3& from)
{
    if (type == SeasonPassAwardType::HardCurrency)
        CurrencyCounts::StreamAndTickupNextUpdate(CurrencyCounts::CurrencyType::Hard, from);
    else if (type == SeasonPassAwardType::SoftCurrency)
        CurrencyCounts::StreamAndTickupNextUpdate(CurrencyCounts::CurrencyType::Soft, from);
}

void ForgetWhatIsOwned()
{
    using enum ServerCacheDataType;
    // The profile summary is included because its statistics count owned items, such as
    // "skinsOwned"; a cached copy would still show the old numbers.
    for (const ServerCacheDataType type : {COSMETIC_SUMMARY, PACKS_SUMMARY, PROFILE_SUMMARY})
        ServerDataCacheManager::RemoveCacheEntry(type);
}

} // namespace game

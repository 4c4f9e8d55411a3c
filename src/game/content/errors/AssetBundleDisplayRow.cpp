/*
 * Shows one bundle's download as a bar, a text and an icon. `InitRow` comes first, since it stores
 * the sprite manager that each later change of state draws its icon from. After that a download
 * runs from `StartDownloadDisplay` through `UpdateProgress` to `StopDownloadDisplay`, whose result
 * stays in `lastDownloadStatusGood` for the owning screen to read.
 */
#include "game/content/errors/AssetBundleDisplayRow.h"

#include "engine/content/Localization.h"
#include "engine/core/TextFormat.h"
#include "game/app/BF_Logger.h"
#include "game/app/StringUtils.h"

namespace game {

std::string ContentNameOf(std::string_view bundleName)
{
    const std::string* name = World::Current().Get<Localization>().Find(fmt::format("Bundle{}", bundleName));
    return name ? *name : StringUtils::UIString("BundleContent");
}

REGISTER_COMPONENT(AssetBundleDisplayRow)

void AssetBundleDisplayRow::InitRow(int rowNumbIn, const BF_BundleManifestItem& item, SpriteManager* sprites)
{
    manifestItem = item;
    spriteManager = sprites;
    ShowState(sprites::questionmark, false);
    Show(0, "?");
    rowNumb->SetText(std::to_string(rowNumbIn));
    bundleName->SetText(ContentNameOf(item.Name));
    // The CRC in decimal with its hexadecimal form below: 255 gives "255" over "FF".
    bundleCRC->SetText(fmt::format("{0}\n{0:X}", item.CRC));
    bundleScope->SetText(std::string(NameOf(item.BundleScope)));
    BF_Logger::LogAppTrace("AssetBundleDisplayRow:InitRow|{} {} CRC {:X} scope {}", rowNumbIn, item.Name, item.CRC,
                           NameOf(item.BundleScope));
}

void AssetBundleDisplayRow::StartDownloadDisplay()
{
    ShowState(sprites::ico_timer, false);
    Show(0, "0 %");
    startTime = Time::Utc();
}

void AssetBundleDisplayRow::UpdateProgress(float newProgress)
{
    Show(newProgress, Format("{0:P2}", newProgress));
}

// On failure the bar's panel gives way to the error panel, and the bar keeps its last value.
// `StartDownloadDisplay` brings the bar back for another try.
void AssetBundleDisplayRow::StopDownloadDisplay(const BF_AssetBundleResponse& response)
{
    lastDownloadStatusGood = response.wasDownloaded;
    ShowState(response.wasDownloaded ? sprites::ico_checkmark : sprites::ico_lock, !response.wasDownloaded);
    if (response.wasDownloaded)
        Show(1, Format("100 %  ({0:0.00}s)", (Time::Utc() - startTime).TotalSeconds()));
}

void AssetBundleDisplayRow::Show(float progress, std::string text)
{
    progressLevel->SetValue(progress);
    progressText->SetText(std::move(text));
}

void AssetBundleDisplayRow::ShowState(const SpriteInCode& spriteName, bool failed)
{
    progressImage->SetSprite(spriteManager->GetSpriteByName(spriteName));
    progressLevelPanel->SetActive(!failed);
    progressErrorPanel->SetActive(failed);
}

} // namespace game

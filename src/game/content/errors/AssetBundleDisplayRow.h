#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/SpriteManager.h"
#include "game/app/SpriteNames.h"
#include "game/content/manifest/BF_BundleManifestItem.h"

namespace game {

/// The name that a player reads, in the player's language, for a bundle of content: "Pictures" for "Art". A name that
/// is no bundle's, such as a key's, reads as some of the game's content.
std::string ContentNameOf(std::string_view bundleName);

/// One download's progress on an error screen. A screen with a single row uses only the bar and its text. A row names
/// its bundle as a player reads it, and logs the bundle's own name, CRC and scope; it also writes the CRC and scope
/// into their texts, which the game's row template keeps hidden.
class AssetBundleDisplayRow final : public Component {
public:
    Ref<Slider> progressLevel;
    Ref<Text> progressText;
    OptionalRef<Text> rowNumb;
    OptionalRef<Text> bundleName;
    OptionalRef<Text> bundleCRC;
    OptionalRef<Text> bundleScope;
    OptionalRef<SceneObject> progressLevelPanel;
    OptionalRef<SceneObject> progressErrorPanel;
    OptionalRef<Image> progressImage;

    void InitRow(int rowNumbIn, const BF_BundleManifestItem& item, SpriteManager* sprites);
    void StartDownloadDisplay();
    void UpdateProgress(float newProgress);
    void StopDownloadDisplay(const BF_AssetBundleResponse& response);
    void Show(float progress, std::string text = {});

    BF_BundleManifestItem manifestItem;
    bool lastDownloadStatusGood = false;

private:
    void ShowState(const SpriteInCode& spriteName, bool failed);

    Ref<SpriteManager> spriteManager;
    DateTime startTime;
};
BOOST_DESCRIBE_STRUCT(AssetBundleDisplayRow, (Component),
                      (progressLevel, progressText, rowNumb, bundleName, bundleCRC, bundleScope, progressLevelPanel,
                       progressErrorPanel, progressImage))

} // namespace game

#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

/// The sprites that a scene looks up by name.
class SpriteManager final : public Component {
public:
    /// Each is named by the last part of its key.
    std::vector<Asset<Sprite>> Sprites;
    /// Names for sprites whose files are called otherwise: `general_coin: art/icons/coin`.
    std::map<std::string, Asset<Sprite>> mRenamed;

    /// The first of that name, or null.
    Asset<Sprite> GetSpriteByName(std::string_view spriteName) const;
    std::vector<std::string> GetNames() const;

    /// With `checkExists`, a sprite takes the place of all that have its name.
    void AddAssetBundleSprites(const std::vector<Asset<Sprite>>& bundleSprites, bool checkExists);
    /// Removes one entry for each, by name.
    void RemoveAssetBundleSprites(const std::vector<Asset<Sprite>>& bundleSprites);

    /// Shows the named sprite in the object's image, or hides the object when it cannot.
    void SetOrHideImage(SceneObject* object, std::string_view imageName, bool preserveAspect) const;
    static void ReleaseImage(SceneObject* object);
    static void ReleaseImage(Image* image);

private:
    void OnCreate() override;
    void OnDestroy() override;
};
BOOST_DESCRIBE_STRUCT(SpriteManager, (Component), (Sprites, mRenamed))

} // namespace game

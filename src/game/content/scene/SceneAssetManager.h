#pragma once

#include "game/app/BFManager.h"
#include "game/app/SpriteManager.h"
#include "game/app/SpriteNames.h"

namespace game {

/// The sprites, templates, celebration overlays and effects that a scene's objects look up by name. Unlike the other
/// managers it goes with its scene. With none registered, every lookup gives nothing.
class SceneAssetManager final : public BFManager<SceneAssetManager> {
public:
    static constexpr std::uint8_t kNoEffect = 255;

    Ref<SpriteManager> mSpriteManager;
    std::vector<Ref<SceneObject>> mPrefabs;
    std::vector<Ref<SceneObject>> mExciters;
    /// Peers name an effect by its place in this list.
    std::vector<Ref<SceneObject>> mEffects;

    /// The code names its sprites in SpriteNames.h, so that the packer can look them up; other names come from data.
    static Asset<Sprite> GetSprite(std::string_view aName);
    static Asset<Sprite> GetSprite(const char* aName) = delete;
    static void AddSprite(Asset<Sprite> aSprite);
    static Ref<SceneObject> GetPrefab(std::string_view aName);
    static Ref<SceneObject> GetExciter(std::string_view aName);
    static Ref<SceneObject> GetEffect(std::string_view aName);
    static Ref<SceneObject> GetEffect(std::uint8_t aIndex);
    static std::uint8_t GetEffectIndex(std::string_view aName);

    void Validate() const override;

private:
    void OnCreate() override { Register(false); }
};
BOOST_DESCRIBE_STRUCT(SceneAssetManager, (Component), (mSpriteManager, mPrefabs, mExciters, mEffects))

} // namespace game

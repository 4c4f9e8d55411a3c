#pragma once

#include "game/content/addressables/AddressableAssetManager.h"

namespace game {

/// Keeps the assets of one label loaded from its start to its destruction.
class AddressableAssetLoader final : public Component {
public:
    std::string m_AssetLabelReference;

    void LoadAsset();
    void UnloadAsset();

private:
    void OnStart() override { LoadAsset(); }
    void OnDestroy() override { UnloadAsset(); }
};
BOOST_DESCRIBE_STRUCT(AddressableAssetLoader, (Component), (m_AssetLabelReference, LoadAsset, UnloadAsset))

} // namespace game

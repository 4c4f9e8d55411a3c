/*
 * Turns a label into one `GetOrLoad` per key and waits for them all, joining loads that are
 * already running.
 */
#include "game/content/addressables/LoadAssetsByLabelOperation.h"

#include "engine/content/ContentSystem.h"

namespace game {

Task<std::vector<LoadHandle>> LoadAssetsByLabelOperation::Execute(std::string label)
{
    std::vector<LoadHandle> handles;
    for (const std::string& key : World::Current().Get<ContentSystem>().KeysLabelled(label))
        handles.push_back(AddressableAssetManager::GetOrLoad(key));
    // Holds at once for a label without keys, which gives an empty list.
    co_await Until([&handles] { return std::ranges::all_of(handles, &LoadHandle::IsDone); });
    co_return handles;
}

} // namespace game

/*
 * Loads the assets of one label and logs how it went, with the work itself left to
 * `AddressableAssetManager`.
 */
#include "game/content/addressables/AddressableAssetLoader.h"

namespace game {
namespace {

// Owns the task while it waits. Unloading the label meanwhile cancels its pending loads, which
// completes them and lets this finish.
Task<> Report(Task<std::vector<LoadHandle>> operation)
{
    Log::Info("{}", operation.IsDone() ? 1 : 0);
    const std::vector<LoadHandle> handles = co_await operation;
    // A cancelled load carries an error too, so a single one makes the whole label "Failed".
    const auto failed = [](const LoadHandle& handle) { return !handle.Result().error.empty(); };
    Log::Info("{}", std::ranges::any_of(handles, failed) ? "Failed" : "Succeeded");
    Log::Info("{} loads", handles.size());
    Log::Info(":::: LOAD COMPLETE :::::");
    Log::Info("{}", AddressableAssetManager::loadedAssetCount());
    Log::Info("1");
}

} // namespace

REGISTER_COMPONENT(AddressableAssetLoader)

void AddressableAssetLoader::LoadAsset()
{
    Report(AddressableAssetManager::LoadAssetsByLabelAsync(m_AssetLabelReference));
}

void AddressableAssetLoader::UnloadAsset()
{
    Log::Info(":::: UNLOAIDNDGHDGDLOAD COMPLETE :::::");
    AddressableAssetManager::UnloadByLabel(m_AssetLabelReference);
    Log::Info("{}", AddressableAssetManager::loadedAssetCount());
}

} // namespace game

#pragma once

#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace engine {

/// Assets written in the test itself.
class InlineAssets final : public AssetSource {
public:
    /// A document with a `type` is that kind of asset; any other is a template, which also loads as a scene.
    void Add(const std::string& key, const std::string& yaml);
    void Add(const AssetData& data) { mAssets[data.key] = std::make_shared<AssetData>(data); }
    std::shared_ptr<const AssetData> Find(std::string_view key) override;

    /// Asked for the keys that were not added here.
    AssetSource* fallback = nullptr;

private:
    std::map<std::string, std::shared_ptr<const AssetData>, std::less<>> mAssets;
};

/// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

/// A world on a clock that moves only with its frames. A logged error fails the test unless `TakeErrors` took it.
class WorldTest : public ::testing::Test {
protected:
    static constexpr double kFrameSeconds = 0.025;

    WorldTest();
    ~WorldTest() override;

    /// Instantiates a template given as YAML.
    Ref<SceneObject> Spawn(const std::string& yaml);
    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until the condition holds, and says whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    std::vector<std::string> TakeErrors();

    TemporaryFolder folder;
    ManualClock clock;
    InlineAssets assets;
    World world{&clock};

private:
    std::vector<std::string> mErrors;
    Log::Sink mFormerSink;
    int mSpawned = 0;
};

} // namespace engine

/*
 * Builds the world that engine tests run in, with scratch folders, assets parsed from YAML in
 * memory and a manual clock. `Spawn` stores its text under a new key and loads it like any other
 * template, and stepping moves the clock by one fixed frame before each world step. Errors logged
 * meanwhile are gathered by a redirected sink and become test failures at the end.
 */
#include "support/WorldTest.h"

#include "engine/device/Application.h"

namespace engine {

void InlineAssets::Add(const std::string& key, const std::string& yaml)
{
    // Starts as a template; a `type` member replaces that and is kept out of the document.
    AssetData data{key, key + ".yaml", std::string(AssetData::kTemplate), Value::Map()};
    const Value document = Value::ParseYaml(yaml, data.file);
    for (const auto& [name, value] : document.Members()) {
        if (name == "type")
            data.type = value.AsText();
        else
            data.document.Set(name, value);
    }
    mAssets[key] = std::make_shared<AssetData>(std::move(data));
}

std::shared_ptr<const AssetData> InlineAssets::Find(std::string_view key)
{
    if (const auto found = mAssets.find(key); found != mAssets.end())
        return found->second;
    return fallback ? fallback->Find(key) : nullptr;
}

TemporaryFolder::TemporaryFolder()
{
    // `mkdtemp` overwrites the six X's in place, so the text must be writable and is the real path
    // only afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "tumblewick-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    mPath = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
}

WorldTest::WorldTest()
{
    Application::Get().SetFolders(folder.Path() / "data", folder.Path() / "cache");
    Application::Get().SetScripted(true);
    world.Assets().SetSource(&assets);
    mFormerSink = Log::Redirect([this](Severity severity, std::string_view text) {
        if (severity == Severity::Error)
            mErrors.emplace_back(text);
    });
}

WorldTest::~WorldTest()
{
    // The sink captures `this`, so the former one goes back before the fixture is gone.
    Log::Redirect(mFormerSink);
    for (const std::string& error : mErrors)
        ADD_FAILURE() << "logged: " << error;
}

Ref<SceneObject> WorldTest::Spawn(const std::string& yaml)
{
    const std::string key = fmt::format("Spawned{}", ++mSpawned);
    assets.Add(key, yaml);
    return Instantiate(world.Assets().LoadTemplate(key));
}

void WorldTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        clock.Advance(kFrameSeconds);
        world.Step();
    }
}

void WorldTest::RunFor(double seconds)
{
    Step(RoundToInt(seconds / kFrameSeconds));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before each frame, so one that already holds costs none; 10 seconds
    // allow at most 400.
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0 && !condition(); --frames)
        Step();
    return condition();
}

std::vector<std::string> WorldTest::TakeErrors()
{
    return std::exchange(mErrors, {});
}

} // namespace engine

/*
 * Appends events as lines of JSON to files in the data folder, each with its UTC time, name and
 * values. Both services write through `Record`; `Attribution` first demands `Initialize` with a
 * key that is not empty, then `Start`.
 */
#include "engine/device/EventRecorders.h"

#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/scene/World.h"

#include <fstream>

namespace engine {
namespace {

/// A longer file is set aside, in place of the one that was set aside before.
constexpr std::uintmax_t kLongestFileBytes = 1 << 20;

void Record(std::string_view fileName, const std::string& name, const Value& values)
{
    const std::filesystem::path& folder = Application::Get().DataFolder();
    // Without a data folder the event is dropped, and the caller sees no error.
    if (folder.empty())
        return;
    const std::filesystem::path file = folder / fileName;
    // Past 1,048,576 bytes, "analytics.jsonl" becomes "old-analytics.jsonl", and the append below
    // starts a new file.
    if (exists(file) && file_size(file) > kLongestFileBytes)
        rename(file, folder / fmt::format("old-{}", fileName));

    Value event = Value::Map();
    event.Set("time", Time::Utc().ToIso());
    event.Set("name", name);
    event.Set("values", values);
    // `std::endl` flushes, so a failed write shows in the stream's state before it is tested.
    if (!(std::ofstream(file, std::ios::app) << event.Json() << std::endl))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

Analytics& Analytics::Get()
{
    return World::Current().Get<Analytics>();
}

void Analytics::Send(const std::string& name, const Value& parameters) const
{
    Record("analytics.jsonl", name, parameters);
}

Attribution& Attribution::Get()
{
    return World::Current().Get<Attribution>();
}

void Attribution::Initialize(std::string_view developerKey, std::string appId)
{
    mInitialized = !developerKey.empty();
    mAppId = std::move(appId);
}

void Attribution::Start()
{
    // Has to precede the `Send` below, which throws unless a key was given.
    mStarted = mInitialized;
    Value launch = Value::Map();
    launch.Set("appId", mAppId);
    launch.Set("debug", mDebug);
    Send("launch", launch);
}

void Attribution::Send(const std::string& name, const Value& values) const
{
    if (!mStarted)
        throw std::runtime_error("the attribution service has not been started with a developer key");
    Record("attribution.jsonl", name, values);
}

} // namespace engine

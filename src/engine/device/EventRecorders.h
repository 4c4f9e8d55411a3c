#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

class World;

/// Stands in for an analytics service: each event becomes a line of JSON in "analytics.jsonl" in the data folder.
class Analytics final : public Tracked {
public:
    explicit Analytics(World&) {}
    static Analytics& Get();

    /// The parameters are a map, or null. Throws `std::runtime_error` when the event cannot be recorded.
    void Send(const std::string& name, const Value& parameters) const;
};

/// Stands in for an install-attribution service likewise, with "attribution.jsonl".
class Attribution final : public Tracked {
public:
    explicit Attribution(World&) {}
    static Attribution& Get();

    void Initialize(std::string_view developerKey, std::string appId);
    void SetDebug(bool debug) { mDebug = debug; }
    /// Records the launch.
    void Start();
    /// Throws `std::runtime_error` before `Start`, and when the event cannot be recorded.
    void Send(const std::string& name, const Value& values) const;

private:
    std::string mAppId;
    bool mInitialized = false;
    bool mDebug = false;
    bool mStarted = false;
};

} // namespace engine

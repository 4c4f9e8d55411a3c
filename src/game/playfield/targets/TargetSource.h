#pragma once

#include "game/Prelude.h"

namespace game {

/// What makes a target the same target on every peer. It follows from where the target comes from and never from when
/// it was made, since each peer releases waves and children on its own clock.
struct TargetIdentity {
    /// Each source owns this many ids in a row.
    static constexpr int kIdsPerSource = 128;
    static constexpr int kMostSources = 65536 / kIdsPerSource;

    int roundSeed = 0;
    std::uint16_t id = 0;

    std::int64_t Seed() const { return std::int64_t(roundSeed) << 16 | id; }
    /// A later identity of the same source, or nothing once its ids are used up.
    std::optional<TargetIdentity> After(int steps) const;
};

/// The base of whatever makes targets below itself in an arena, which numbers its sources when it is initialised.
class TargetSource : public Component {
public:
    void Enrol(int roundSeed, int sourceNumber);
    /// Nothing outside an initialised arena.
    std::optional<TargetIdentity> NextIdentity();

private:
    std::optional<TargetIdentity> mNextIdentity;
};

} // namespace game

#pragma once

#include "game/Prelude.h"

namespace game {

/// A short celebration. Its animation calls `ExciterCountupTrigger` and `ExciterEnd`.
class ExciterController : public Component {
public:
    bool Skippable = true;

    /// With whether it was skipped.
    Event<ExciterController&, bool> OnExciterEnd;
    Event<ExciterController&> OnExciterCountupTrigger;

    void ExciterCountupTrigger();
    void ExciterEnd();
    void ExciterSkip() { OnExciterEnd.Raise(*this, true); }
};
BOOST_DESCRIBE_STRUCT(ExciterController, (Component), (Skippable, ExciterCountupTrigger, ExciterEnd, ExciterSkip))

/// A stopwatch for the debug log.
class ElapsedTime {
public:
    static void Start() { startTime = Time::Local(); }
    static void Stop(std::string_view stepName);

private:
    static inline DateTime startTime;
};

} // namespace game

/*
 * Passes an exciter's animation moments on to listeners and logs how long it took from count-up to
 * end.
 */
#include "game/ui/exciters/ExciterController.h"

#include "game/app/BF_Logger.h"

namespace game {

REGISTER_COMPONENT(ExciterController)

void ExciterController::ExciterCountupTrigger()
{
    ElapsedTime::Start();
    OnExciterCountupTrigger.Raise(*this);
}

void ExciterController::ExciterEnd()
{
    ElapsedTime::Stop("Exciter from countup to end");
    OnExciterEnd.Raise(*this, false);
}

void ElapsedTime::Stop(std::string_view stepName)
{
    // startTime is static, so all exciters share one stopwatch, and a later Start replaces an
    // earlier one.
    const double milliseconds = (Time::Local() - startTime).TotalSeconds() * 1000;
    const std::string line = fmt::format("ElapsedTime: {} {}", stepName, milliseconds);
    if (BF_Logger::Instance())
        BF_Logger::LogDebug(line);
    else
        Log::Info("{}", line);
}

} // namespace game

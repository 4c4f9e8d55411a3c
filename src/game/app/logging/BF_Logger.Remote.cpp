/*
 * Sends copies of log messages to the server during a limited window. The window opens on a
 * request in the player's profile or by a manual toggle, and can be restored from preferences.
 * While it is open, messages gather in a queue that a sequence posts about once a second. Once the
 * end time has passed, CloseRemoteWindow stops this and clears the preferences. The logging level
 * is DEBUG meanwhile, and overridenLogLevel holds the one to put back.
 */
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/logging/RemoteLogQueue.h"

namespace game {
namespace {

constexpr double kPostIntervalSeconds = 1;

/// Also true for the two dates that stand for "no window".
bool HasPassed(DateTime endTime)
{
    return ServerTimeManager::GetTimeLeft(endTime) == TimeSpan{};
}

} // namespace

void BF_Logger::HandleRemoteLogRequest(const PlayerResponse& profile)
{
    const std::shared_ptr<BF_Logger> logger = Instance();
    if (!logger)
        return;

    if (!HasPassed(profile.remoteLogEndAt)) {
        logger->FollowRemoteRequest(profile.remoteLogEndAt);
    } else if (logger->_remoteLoggingEnabled && !logger->_remoteLoggingManuallyToggledOn) {
        // A profile without a request ends only a window that was not toggled on by hand.
        LogAppTrace("Server Remote Logging NOT Requested");
        logger->CloseRemoteWindow();
    }

    if (profile.sendRemoteLog) {
        // A missing name and an empty one both count as a failed upload.
        const std::string name = UploadFiles("Requested").value_or("");
        if (name.empty())
            LogWarning("Logfile upload on server request failed");
        else
            LogAppTrace("Logfile Uploaded on server request: {}", name);
    }
}

void BF_Logger::FollowRemoteRequest(DateTime endTime)
{
    // An open window only has its end moved; the saved logging level and the posting sequence
    // carry on.
    if (_remoteLoggingEnabled)
        _remoteLoggingEndTime = endTime;
    else
        EnableRemoteLogging(endTime);
    PrefManager::SetBool(PrefManager::pref_toggleRemoteLogging, true);
    // RestoreRemoteLogging reads this back to resume the window.
    PrefManager::SetDeviceLong(PrefManager::pref_RemoteLoggingEndTime, endTime.ticks);

    const TimeSpan left = ServerTimeManager::GetTimeLeft(endTime);
    LogAppTrace("Server Remote Logging Requested => {:02}:{:02} remaining ", left.Minutes(), left.Seconds());
}

std::int64_t BF_Logger::EnableRemoteLogging(DateTime endTime)
{
    // Has to be set before posting starts, because the sequence closes the window when it finds
    // the end time passed.
    _remoteLoggingEndTime = endTime;
    // exchange gives the earlier value, so the level is saved only on the step from off to on.
    // Saving it again during a window would store DEBUG as the level to return to.
    if (!_remoteLoggingEnabled.exchange(true))
        overridenLogLevel = _loggingLevel;
    LogAppTrace("Remote logging enabled");
    if (_remoteLoggingEnabled) {
        SetLoggingLevel(LogLevel::DEBUG);
        StartPosting();
    }
    return endTime.ticks;
}

void BF_Logger::DisableRemoteLogging()
{
    // Cleared first: if anything asks to close the window during the steps below,
    // CloseRemoteWindow returns at once.
    _remoteLoggingEnabled = false;
    _remoteLoggingEndTime = ServerTimeManager::UnixEpoch;
    _remoteLoggingManuallyToggledOn = false;
    remoteSequence.Stop();
    // Added straight to the queue, since QueueRemoteCopy takes nothing once the end time is in the
    // past. The sequence has stopped, so the next line posts this and whatever else is waiting.
    _remoteMessageQueue->Add("Remote logging disabled", LogLevel::APPTRACE);
    postRemoteLogMessages();
    SetLoggingLevel(overridenLogLevel);
}

std::int64_t BF_Logger::ToggleRemoteLogging(bool enable)
{
    if (!enable) {
        DisableRemoteLogging();
        // Zero ticks mean no window, the same value that CloseRemoteWindow stores.
        return 0;
    }
    // Keeps HandleRemoteLogRequest from closing this window when a profile carries no request.
    _remoteLoggingManuallyToggledOn = true;
    return EnableRemoteLogging(ServerTimeManager::GetTimestamp().AddMinutes(REMOTE_LOGLIMIT));
}

bool BF_Logger::remoteTimeExpired()
{
    const std::shared_ptr<BF_Logger> logger = Instance();
    return !logger || HasPassed(logger->_remoteLoggingEndTime);
}

void BF_Logger::RestoreRemoteLogging()
{
    _remoteLoggingManuallyToggledOn = PrefManager::GetBool(PrefManager::pref_toggleRemoteLoggingManualOverride);
    _remoteLoggingEndTime = DateTime{PrefManager::GetDeviceLong(PrefManager::pref_RemoteLoggingEndTime)};
    if (!_remoteLoggingEnabled)
        return;

    // The flag is already on here, so EnableRemoteLogging would not save the level.
    overridenLogLevel = _loggingLevel;
    if (!HasPassed(_remoteLoggingEndTime))
        _loggingLevel = LogLevel::DEBUG;
    // Posting starts even for a window that ran out in the meantime: the first round sends what is
    // queued, then closes it and clears the preferences.
    StartPosting();
}

void BF_Logger::QueueRemoteCopy(LogLevel level, std::string_view message, bool forwarded)
{
    // Closing stores preferences and sends a request, which neither another thread may do, nor whatever part of the
    // engine is in the middle of reporting. For those, the posting sequence closes the window within a second.
    if (!HasPassed(_remoteLoggingEndTime))
        _remoteMessageQueue->Add(message, level);
    else if (!forwarded && std::this_thread::get_id() == _mainThread)
        CloseRemoteWindow();
}

void BF_Logger::CloseRemoteWindow()
{
    // A second close would put the saved level back over one that was set since.
    if (!_remoteLoggingEnabled)
        return;
    DisableRemoteLogging();
    PrefManager::SetBool(PrefManager::pref_toggleRemoteLogging, false);
    PrefManager::SetBool(PrefManager::pref_toggleRemoteLoggingManualOverride, false);
    PrefManager::SetDeviceLong(PrefManager::pref_RemoteLoggingEndTime, 0);
}

void BF_Logger::StartPosting()
{
    // One sequence at a time, as two would both empty the same queue.
    if (_sequenceHost && !remoteSequence.IsRunning())
        remoteSequence = _sequenceHost->StartSequence(processRemoteLogMessages());
}

Sequence BF_Logger::processRemoteLogMessages()
{
    while (_remoteLoggingEnabled) {
        co_await RealSeconds(kPostIntervalSeconds);
        postRemoteLogMessages();
        co_await EndOfFrame();
        // Checked after posting, so that messages queued before the end still go out.
        if (HasPassed(_remoteLoggingEndTime))
            CloseRemoteWindow();
    }
}

void BF_Logger::postRemoteLogMessages()
{
    const Ref<GameManager> session = GameManager::Instance();
    // Has to come before TakeAll: without a session the messages stay queued for a later round.
    if (!session)
        return;
    const LogRequestContainer entries = _remoteMessageQueue->TakeAll();
    if (!entries.logRequests.empty())
        session->restLibrary.LogEvent([] {}, [] { Log::Info("Error Posting log message to rest"); }, entries);
}

} // namespace game

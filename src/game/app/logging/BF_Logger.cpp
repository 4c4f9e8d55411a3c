/*
 * Takes log messages from the game and the engine and passes them to the engine's console, the log
 * folder's writer and the queue for the server. One shared instance sits behind a lock, and each
 * static method takes its own reference, so a logger in use outlives its disposal. Warnings and
 * errors written to the console come back through the engine's listener marked as forwarded, and
 * that second pass is the one that stores them. InitializeLogging has to run before anything can
 * be stored.
 */
#include "game/app/BF_Logger.h"

#include "engine/core/TextFormat.h"
#include "engine/core/Utf8.h"
#include "engine/device/Application.h"
#include "game/app/PrefManager.h"
#include "game/app/logging/ErrorWatch.h"
#include "game/app/logging/LogFolder.h"
#include "game/app/logging/RemoteLogQueue.h"

namespace game {
namespace {

using LogLevel = BFM_Enums::LogLevel;

constexpr std::size_t kLongestConsoleLine = 15'000;

std::mutex _instanceLocker;
std::shared_ptr<BF_Logger> _loggerInstance;

std::shared_ptr<BF_Logger> ReplaceInstance(std::shared_ptr<BF_Logger> logger)
{
    const std::lock_guard lock(_instanceLocker);
    // The old logger is handed to the caller, so its destructor, which may wait for the writer
    // thread, never runs under this lock.
    return std::exchange(_loggerInstance, std::move(logger));
}

std::string formatlogMessage(std::string_view message, LogLevel level, bool fixLogSizeCrash)
{
    const DateTime now = Time::Local();
    std::string line = fmt::format("{:04}{:02}{:02}-{:02}:{:02}:{:02}.{:03}|{}|{}", now.Year(), now.Month(), now.Day(),
                                   now.Hour(), now.Minute(), now.Second(), now.Millisecond(), NameOf(level), message);
    // Applies to console lines only; the file gets its lines whole. The length counts characters
    // as Utf8::Length does, and the cut is made by the same measure, before the mark is added.
    if (fixLogSizeCrash && Utf8::Length(line) > kLongestConsoleLine)
        return fmt::format("{}<message truncated>", Utf8::Left(line, kLongestConsoleLine));
    return line;
}

Severity SeverityOf(LogLevel level)
{
    if (level == LogLevel::FATAL)
        return Severity::Error;
    return level == LogLevel::WARNING ? Severity::Warning : Severity::Info;
}

bool IsWatched(LogLevel level)
{
    return level == LogLevel::FATAL && gErrorsAreWatched;
}

void HandleEngineLogThreaded(Severity severity, std::string_view text)
{
    // Info is left out because Write stores its own info messages directly. Passing them on here
    // would store them twice.
    if (severity != Severity::Info)
        BF_Logger::LogEvent(severity == Severity::Error ? LogLevel::FATAL : LogLevel::WARNING, text, true);
}

void LowMemoryWarning()
{
    BF_Logger::LogWarning("LOW MEMORY WARNING RECEIVED");
}

} // namespace

std::string LoggingArgs::ToString() const
{
    return Format(" Conslose Logging {0} LogLevel({1}) Remote Logging {2}", ConsoleLoggingEnabled, LogLevel,
                  RemoteLoggingEnabled);
}

BF_Logger::BF_Logger(const LoggingArgs& args, Component* sequenceHost)
    : _loggingLevel(args.LogLevel),
      _consoleLoggingEnabled(args.ConsoleLoggingEnabled),
      _folder(std::make_unique<LogFolder>(args.LogFilePath)),
      _remoteLoggingEnabled(args.RemoteLoggingEnabled),
      _remoteMessageQueue(std::make_unique<RemoteLogQueue>()),
      _sequenceHost(sequenceHost)
{
    // The subscription is tied to _subscriber, which Dispose resets.
    Application::Get().OnLowMemory.Add(_subscriber.get(), &LowMemoryWarning);
    RestoreRemoteLogging();
}

BF_Logger::~BF_Logger() = default;

void BF_Logger::InitializeLogging(const LoggingArgs& args, Component* sequenceHost)
{
    // A second call changes nothing, even with other arguments, until Dispose has run.
    if (Instance())
        return;
    ReplaceInstance(std::make_shared<BF_Logger>(args, sequenceHost));
    Log::Listen(&HandleEngineLogThreaded);
}

void BF_Logger::Dispose()
{
    // Comes first, so that engine messages stop arriving before the instance is taken away.
    Log::Listen({});
    const std::shared_ptr<BF_Logger> logger = ReplaceInstance(nullptr);
    if (!logger)
        return;

    // A thread that is logging just now may be the last to hold the logger, so let go of the main thread's things here.
    logger->remoteSequence.Stop();
    logger->_sequenceHost = nullptr;
    logger->_subscriber.reset();
    // Ends the writer thread and writes what is still queued. Lines that a late caller adds after
    // this are dropped.
    logger->_folder->Close();
}

std::shared_ptr<BF_Logger> BF_Logger::Instance()
{
    const std::lock_guard lock(_instanceLocker);
    return _loggerInstance;
}

// Gives null both without a logger and for a level above the current one, since higher values are
// more detailed. Its own notes go out as info, which the listener ignores, so they cannot lead
// back here.
std::shared_ptr<BF_Logger> BF_Logger::InstanceFor(LogLevel level)
{
    std::shared_ptr<BF_Logger> logger = Instance();
    if (!logger) {
        Log::Info("BF_Logger:LogEvent - instance is null");
    } else if (level > logger->LoggingLevel()) {
        Log::Info("BF_Logger:LogEvent - level is too low. {} higher than {}", NameOf(level),
                  NameOf(logger->LoggingLevel()));
        return nullptr;
    }
    return logger;
}

void BF_Logger::LogEvent(LogLevel level, std::string_view message, bool forwarded)
{
    // A watched error still reaches the console when no logger takes it. A forwarded one came from
    // there and is not sent again.
    if (const std::shared_ptr<BF_Logger> logger = InstanceFor(level))
        logger->Write(level, message, forwarded);
    else if (!forwarded && IsWatched(level))
        Log::Write(Severity::Error, message);
}

void BF_Logger::LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args)
{
    // Checked before formatting, so a message that nobody wants costs no formatting.
    if (IsWatched(level) || InstanceFor(level))
        Guarded("formatting a log message", [&] { LogEvent(level, fmt::vformat(format, args)); });
}

void BF_Logger::Write(LogLevel level, std::string_view message, bool forwarded)
{
    try {
        // A local warning with the console on goes out here, returns through
        // HandleEngineLogThreaded as forwarded, skips this block and is then queued. An info
        // message passes through the block and is queued in the same call.
        if (!forwarded && (_consoleLoggingEnabled || IsWatched(level))) {
            Log::Write(SeverityOf(level), formatlogMessage(message, level, true));
            // The engine has handed a warning or an error back as forwarded, so it is queued already.
            if (SeverityOf(level) != Severity::Info)
                return;
        }
        if (_remoteLoggingEnabled)
            QueueRemoteCopy(level, message, forwarded);
        EnQueueMessage(level, message);
    } catch (const std::exception& error) {
        // Written as info on purpose of flow: a warning or an error would come back through the
        // listener and could fail in the same way again.
        Log::Info("Failed to EnQueue Log Message: {} Error {}", message, error.what());
    }
}

void BF_Logger::EnQueueMessage(LogLevel level, std::string_view message)
{
    // SetLoggingLevel comes here without passing InstanceFor, so the level is tested here too.
    if (level <= _loggingLevel)
        _folder->Enqueue(formatlogMessage(message, level, false));
}

void BF_Logger::SetLoggingLevel(LogLevel level)
{
    const std::shared_ptr<BF_Logger> logger = Instance();
    if (!logger)
        return;
    // The exchange stores the new level and yields the old one in a single step, so the line below
    // is already judged by the new level.
    const std::string change = fmt::format("LoggingLevel Changed Old Level: {} New Logging Level: {}",
                                           NameOf(logger->_loggingLevel.exchange(level)), NameOf(level));
    logger->EnQueueMessage(LogLevel::INFO, change);
    LogInfoMessage("BF_Logger:SetLoggingLevel|{}", change);
}

void BF_Logger::EnableConsoleLogging(bool enable)
{
    if (const std::shared_ptr<BF_Logger> logger = Instance())
        logger->_consoleLoggingEnabled = enable;
    // Saved even when there is no logger.
    PrefManager::SetBool(PrefManager::pref_toogleConsoleLogging, enable);
}

const std::filesystem::path& BF_Logger::LogFilePath() const
{
    return _folder->Path();
}

std::filesystem::path BF_Logger::LogFileName()
{
    const std::shared_ptr<BF_Logger> logger = Instance();
    // Without a logger the path is empty, and callers have to expect that.
    return logger ? logger->_folder->CurrentFile() : std::filesystem::path();
}

void BF_Logger::PauseLogThread()
{
    if (const std::shared_ptr<BF_Logger> logger = Instance())
        logger->_folder->SetPaused(true);
}

void BF_Logger::ResumeLogThread()
{
    if (const std::shared_ptr<BF_Logger> logger = Instance())
        logger->_folder->SetPaused(false);
}

void BF_Logger::ClearCurrentLog()
{
    if (const std::shared_ptr<BF_Logger> logger = Instance())
        logger->_folder->ClearCurrentFile();
}

} // namespace game

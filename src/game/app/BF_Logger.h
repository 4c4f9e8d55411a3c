#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

#include <atomic>
#include <thread>

namespace protocol {
struct PlayerResponse;
} // namespace protocol

namespace game {

class LogFolder;
class RemoteLogQueue;

struct LoggingArgs {
    BFM_Enums::LogLevel LogLevel = BFM_Enums::LogLevel::APPTRACE;
    /// The log folder.
    std::filesystem::path LogFilePath;
    bool ConsoleLoggingEnabled = false;
    bool RemoteLoggingEnabled = false;

    std::string ToString() const;
};

/// The game's one logger. A message that passes the level goes to the day's file, and on request to the console and
/// the game server. The engine's warnings and errors reach it too.
///
///     BF_Logger::LogAppTrace("Shop:Buy| product {} for {} coins", id, price);
///
/// The `Log...` operations work on any thread and never throw; the others are for the main thread.
class BF_Logger final {
public:
    using LogLevel = BFM_Enums::LogLevel;

    static constexpr LogLevel LOGGING_LEVEL = LogLevel::APPTRACE;
    /// The minutes of a remote-logging window that was opened by hand.
    static constexpr int REMOTE_LOGLIMIT = 10;
    static constexpr std::string_view APP_NAME = "Tumblewick";

    static void LogError(std::string_view message) { LogEvent(LogLevel::FATAL, message); }
    template <class First, class... Rest>
    static void LogError(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
    {
        LogFormatted(LogLevel::FATAL, format, fmt::make_format_args(first, rest...));
    }

    static void LogWarning(std::string_view message) { LogEvent(LogLevel::WARNING, message); }
    template <class First, class... Rest>
    static void LogWarning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
    {
        LogFormatted(LogLevel::WARNING, format, fmt::make_format_args(first, rest...));
    }

    static void LogInfoMessage(std::string_view message) { LogEvent(LogLevel::INFO, message); }
    template <class First, class... Rest>
    static void LogInfoMessage(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
    {
        LogFormatted(LogLevel::INFO, format, fmt::make_format_args(first, rest...));
    }

    static void LogAppTrace(std::string_view message) { LogEvent(LogLevel::APPTRACE, message); }
    template <class First, class... Rest>
    static void LogAppTrace(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
    {
        LogFormatted(LogLevel::APPTRACE, format, fmt::make_format_args(first, rest...));
    }

    static void LogDebug(std::string_view message) { LogEvent(LogLevel::DEBUG, message); }
    template <class First, class... Rest>
    static void LogDebug(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
    {
        LogFormatted(LogLevel::DEBUG, format, fmt::make_format_args(first, rest...));
    }

    static void LogException(const std::exception& exception) { LogError(exception.what()); }

    /// `forwarded` marks a message that comes from the engine's console, and so is not copied back to it.
    static void LogEvent(LogLevel level, std::string_view message, bool forwarded = false);
    /// Formats only when the message passes the level.
    static void LogFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

    /// Makes the logger, unless there is one. The host runs the sequence that posts to the server.
    static void InitializeLogging(const LoggingArgs& args, Component* sequenceHost);
    /// Writes what is queued and ends the logger, if there is one.
    static void Dispose();
    /// Null before `InitializeLogging` and after `Dispose`.
    static std::shared_ptr<BF_Logger> Instance();

    BF_Logger(const LoggingArgs& args, Component* sequenceHost);
    ~BF_Logger();

    LogLevel LoggingLevel() const { return _loggingLevel; }
    static void SetLoggingLevel(LogLevel level);
    /// Also stores the choice.
    static void EnableConsoleLogging(bool enable);

    const std::filesystem::path& LogFilePath() const;
    /// The current day's file; empty without a logger.
    static std::filesystem::path LogFileName();
    /// Lines stay in the queue while the writer is paused.
    static void PauseLogThread();
    static void ResumeLogThread();
    static void ClearCurrentLog();

    /// Opens, moves or closes the remote-logging window as the profile asks, and uploads the log folder if it asks.
    static void HandleRemoteLogRequest(const PlayerResponse& profile);
    /// Returns the ticks of `endTime`, which is on the server's clock.
    std::int64_t EnableRemoteLogging(DateTime endTime);
    void DisableRemoteLogging();
    /// Opens a window that no profile closes and returns the ticks of its end, or closes it and returns 0.
    std::int64_t ToggleRemoteLogging(bool enable);
    bool RemoteLoggingEnabled() const { return _remoteLoggingEnabled; }
    static bool remoteTimeExpired();

    /// Packs the log folder and sends it to the log server, blocking meanwhile. Gives the upload's name; an empty text
    /// when no archive could be made; nothing when the transfer failed.
    static std::optional<std::string> UploadFiles(std::string_view suffix);
    /// Sends the current day's file as plain text, with the results of `UploadFiles`.
    static std::optional<std::string> UploadFile();
    /// Turns an upload that `ReplayFTP::DownloadGZLog` fetched into one text file in "ExpandedLogs", oldest day first.
    /// Returns the folder in which it worked. Throws `std::runtime_error` on a bad name or a damaged upload.
    static std::filesystem::path ExpandLogGZ(std::string_view name);

    /// A developer's checks of the two archive forms, which leave their results in "DebugCompression".
    static std::string TestCompression();
    static std::string TestDecompression();
    static std::string TestFileCompression();
    static std::string TestFileDecompression();
    static std::string TestDecrypting(std::string_view fileName);

private:
    /// The logger, if a message of this level is to be written.
    static std::shared_ptr<BF_Logger> InstanceFor(LogLevel level);
    void Write(LogLevel level, std::string_view message, bool forwarded);
    void EnQueueMessage(LogLevel level, std::string_view message);

    void RestoreRemoteLogging();
    void QueueRemoteCopy(LogLevel level, std::string_view message, bool forwarded);
    void FollowRemoteRequest(DateTime endTime);
    void CloseRemoteWindow();
    void StartPosting();
    Sequence processRemoteLogMessages();
    void postRemoteLogMessages();

    std::atomic<LogLevel> _loggingLevel;
    std::atomic<bool> _consoleLoggingEnabled;
    std::unique_ptr<LogFolder> _folder;
    /// Owns the subscription to the engine's low-memory notice.
    std::unique_ptr<Tracked> _subscriber = std::make_unique<Tracked>();

    std::atomic<bool> _remoteLoggingEnabled;
    std::atomic<DateTime> _remoteLoggingEndTime;
    bool _remoteLoggingManuallyToggledOn = false;
    /// The level to go back to when the window closes.
    LogLevel overridenLogLevel = LogLevel::APPTRACE;
    std::unique_ptr<RemoteLogQueue> _remoteMessageQueue;
    Ref<Component> _sequenceHost;
    SequenceHandle remoteSequence;
    std::thread::id _mainThread = std::this_thread::get_id();
};

} // namespace game

/*
 * Queues log lines from any thread and lets one background thread append them to a file per day.
 * Callers touch only the queue's lock, while file work runs under a second lock, so a slow disk
 * holds up the writer and not them. When a batch is written on a new day, the old file becomes an
 * archive first. Freeze lends the file lock to a caller that needs the folder to stand still.
 */
#include "game/app/logging/LogFolder.h"

#include "game/app/BF_Logger.h"
#include "game/app/logging/LogArchive.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kWriteInterval{300};
constexpr int kBelowNormalPriority = 5;

void TryArchiveLog(const fs::path& dayFile)
{
    try {
        LogArchive::ArchiveLog(dayFile);
    } catch (const std::exception& error) {
        Log::Error("Failed to archive logger files: Error {}", error.what());
    }
}

} // namespace

LogFolder::LogFolder(fs::path folder) : _logFilePath(std::move(folder)), _logFileName(TodaysFile())
{
    try {
        fs::create_directories(_logFilePath);
        ArchiveLeftOvers();
        _streamWriter.open(_logFileName, std::ios::app);
        if (!_streamWriter)
            throw std::runtime_error("cannot open " + _logFileName.string());
        // Set before the thread starts, because the thread ends as soon as it finds this false.
        _open = true;
        _logMessageReaderThread = std::thread(&LogFolder::ThreadReaderProc, this);
    } catch (const std::exception& error) {
        _open = false;
        Log::Error("Failed to Init Logger: Error {}", error.what());
    }
}

fs::path LogFolder::CurrentFile()
{
    const std::lock_guard files(_fileLock);
    return _logFileName;
}

void LogFolder::Enqueue(std::string line)
{
    const std::lock_guard queue(_queueLock);
    if (_open)
        _loggerMessageQueue.push_back(std::move(line));
}

void LogFolder::SetPaused(bool paused)
{
    const std::lock_guard queue(_queueLock);
    _threadPaused = paused;
    _logWriterThreadEvent.notify_one();
}

void LogFolder::Close()
{
    {
        const std::lock_guard queue(_queueLock);
        // From here on Enqueue drops new lines. The thread leaves without writing, and Freeze
        // below writes the rest. The queue's lock must be released before the join, as the thread
        // needs it to wake and leave.
        _open = false;
        _logWriterThreadEvent.notify_one();
    }
    if (_logMessageReaderThread.joinable())
        _logMessageReaderThread.join();
    const std::unique_lock files = Freeze();
    _streamWriter.close();
}

void LogFolder::ClearCurrentFile()
{
    const std::lock_guard files(_fileLock);
    std::error_code error;
    // The stream is open for appending, so the next line lands at the new end and leaves no gap.
    fs::resize_file(_logFileName, 0, error);
}

std::unique_lock<std::mutex> LogFolder::Freeze()
{
    std::unique_lock files(_fileLock);
    WriteLogRecords();
    return files;
}

fs::path LogFolder::TodaysFile() const
{
    const DateTime today = Time::Local();
    return _logFilePath /
           fmt::format("{}_{}{:02}{:02}.log", BF_Logger::APP_NAME, today.Year(), today.Month(), today.Day());
}

void LogFolder::ArchiveLeftOvers()
{
    // In order of their names, which is oldest first.
    std::set<fs::path> leftOvers;
    for (const fs::directory_entry& entry : fs::directory_iterator(_logFilePath)) {
        if (entry.is_regular_file() && entry.path() != _logFileName && !LogArchive::IsArchive(entry.path()))
            leftOvers.insert(entry.path());
    }
    // Each file archived pushes the earlier ones down a number, so the newest ends as Archive1. Of
    // five left-over days, the two oldest fall out.
    std::ranges::for_each(leftOvers, TryArchiveLog);
}

void LogFolder::ThreadReaderProc()
{
    pthread_setname_np(pthread_self(), "BFLogger");
    // On Linux this sets the nice value of this one thread; a higher value means less processor
    // time.
    setpriority(PRIO_PROCESS, id_t(gettid()), kBelowNormalPriority);

    for (;;) {
        {
            std::unique_lock queue(_queueLock);
            // Skipped once closed, since the notification has then already gone by and the wait
            // would last its full time.
            if (_open)
                _logWriterThreadEvent.wait_for(queue, kWriteInterval);
            _logWriterThreadEvent.wait(queue, [this] { return !_threadPaused || !_open; });
            if (!_open)
                return;
        }
        // The queue's lock is released by now, as WriteLogRecords takes it again after this one.
        const std::lock_guard files(_fileLock);
        WriteLogRecords();
    }
}

void LogFolder::WriteLogRecords()
{
    std::vector<std::string> lines;
    {
        const std::lock_guard queue(_queueLock);
        // Swapping keeps the lock short: the lines are written to disk after it is released.
        lines.swap(_loggerMessageQueue);
    }
    if (lines.empty())
        return;

    // The day is that of writing, not of the line: one stamped 23:59:59.900 and written after
    // midnight goes into the new day's file.
    if (fs::path today = TodaysFile(); today != _logFileName) {
        ChangeDay(std::move(today));
    } else if (!_streamWriter) {
        // Whatever kept the file from opening, or filled the disk, may have passed.
        _streamWriter = std::ofstream(_logFileName, std::ios::app);
    }
    for (const std::string& line : lines)
        _streamWriter << line << '\n';
    _streamWriter.flush();
}

void LogFolder::ChangeDay(fs::path file)
{
    _streamWriter.close();
    // The stream is closed first because archiving removes the file. An error logged here can come
    // back through BF_Logger to Enqueue, so the queue's lock must not be held.
    TryArchiveLog(std::exchange(_logFileName, std::move(file)));
    _streamWriter = std::ofstream(_logFileName, std::ios::app);
    if (!_streamWriter)
        Log::Error("Failed to open the log file {}", _logFileName.string());
}

} // namespace game

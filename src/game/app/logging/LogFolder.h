#pragma once

#include "game/Prelude.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace game {

/// The log's files, and the thread that writes them so that no caller waits for the disk. Its own failures go to the
/// engine's console.
class LogFolder {
public:
    /// Archives the files that earlier days left, and opens today's. When that fails it takes no lines.
    explicit LogFolder(std::filesystem::path folder);
    ~LogFolder() { Close(); }

    const std::filesystem::path& Path() const { return _logFilePath; }
    std::filesystem::path CurrentFile();

    /// On any thread.
    void Enqueue(std::string line);
    void SetPaused(bool paused);
    /// Writes what is queued, and ends the writer.
    void Close();

    void ClearCurrentFile();
    /// Writes what is queued. The files then stay as they are for as long as the lock is held.
    [[nodiscard]] std::unique_lock<std::mutex> Freeze();

private:
    std::filesystem::path TodaysFile() const;
    void ArchiveLeftOvers();
    void ThreadReaderProc();
    /// These two need `_fileLock`.
    void WriteLogRecords();
    void ChangeDay(std::filesystem::path file);

    const std::filesystem::path _logFilePath;

    /// Taken before `_queueLock` where both are needed.
    std::mutex _fileLock;
    std::filesystem::path _logFileName;
    std::ofstream _streamWriter;

    std::mutex _queueLock;
    std::condition_variable _logWriterThreadEvent;
    std::vector<std::string> _loggerMessageQueue;
    bool _threadPaused = false;
    bool _open = false;

    std::thread _logMessageReaderThread;
};

} // namespace game

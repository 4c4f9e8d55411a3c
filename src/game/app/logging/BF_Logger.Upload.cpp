/*
 * Sends the player's logs to the log server and turns such an upload back into readable text. The
 * packed route freezes the log folder, compresses all of it into a temporary archive, names that
 * and hands it to ReplayFTP; the plain route sends just the current file. Expanding goes the other
 * way and joins the archived days and the day file into one text.
 */
#include "game/app/BF_Logger.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "game/app/GameManager.h"
#include "game/app/logging/LogArchive.h"
#include "game/app/logging/LogFolder.h"
#include "game/app/logging/LogUploadName.h"
#include "game/app/logging/ReplayFTP.h"
#include "protocol/ZRCompression.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// A file or folder in "CompressionTemp" that is gone before and after this object's life.
struct Temporary {
    explicit Temporary(const fs::path& name) : path(Application::Get().DataFolder() / "CompressionTemp" / name)
    {
        // Clears what an earlier run may have left under the same name, so that old files cannot
        // mix with new ones.
        Remove();
    }
    Temporary(const Temporary&) = delete;
    ~Temporary() { Remove(); }

    void Remove() const
    {
        std::error_code error;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        fs::remove_all(path, error);
    }

    fs::path path;
};

bool Pack(LogFolder& folder, const fs::path& archive)
{
    try {
        fs::create_directories(archive.parent_path());
        // Held until the archive is complete. Without it the writer thread could append a line, or
        // start a new day and rename archives, while they are being read.
        const std::unique_lock frozen = folder.Freeze();
        ZRCompression::CompressDirectory(folder.Path(), archive);
        return true;
    } catch (const std::runtime_error& error) {
        BF_Logger::LogException(error);
        return false;
    }
}

std::string NothingToSend()
{
    Log::Info("No File To Send");
    return {};
}

std::string ExpandArchives(const fs::path& folder)
{
    std::string text;
    // Counts down because the highest number is the oldest: Archive3, Archive2, Archive1, and then
    // the caller adds the day file, which keeps the text in order of time.
    for (int number = LogArchive::kCount; number > 0; --number) {
        const fs::path archive = LogArchive::PathOf(folder, number);
        try {
            if (fs::exists(archive))
                text += LogArchive::Read(archive);
        } catch (const std::runtime_error&) {
            // One broken archive leaves a mark in the text and the others are still expanded.
            text += "**Error expanding " + archive.string();
        }
    }
    return text;
}

fs::path FindDayFile(const fs::path& folder, const fs::path& otherName)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (Contains(entry.path().filename().string(), BF_Logger::APP_NAME))
            return entry.path();
    }
    return folder / otherName;
}

} // namespace

// Gives the uploaded name, an empty string when there was nothing to send or packing failed, and
// nothing when the upload itself failed.
std::optional<std::string> BF_Logger::UploadFiles(std::string_view suffix)
{
    LogAppTrace("BF_Logger: Uploading log file started");
    const std::shared_ptr<BF_Logger> logger = Instance();
    if (!logger)
        return NothingToSend();
    const Temporary archive(LogFileName().filename().concat(".gz"));
    if (!Pack(*logger->_folder, archive.path))
        return NothingToSend();

    const Ref<GameManager> session = GameManager::Instance();
    const std::string name = PackedLogName(AuthManager::currentPlayerAuth().playerId, Time::Local(), suffix,
                                           session ? session->activeAPIServer : EnvServerPointers::PROD);
    LogAppTrace("BF_Logger: About to upload log file: {}   {}", archive.path.string(), name);
    if (!ReplayFTP::UploadGZLog(archive.path, name))
        return std::nullopt;
    LogAppTrace("BF_Logger: Log file  {} hopefully uploaded.", name);
    return name;
}

std::optional<std::string> BF_Logger::UploadFile()
{
    const fs::path file = LogFileName();
    if (std::error_code error; !fs::exists(file, error))
        return NothingToSend();
    return ReplayFTP::UploadCurrentLog(file, PlainLogName(Time::Local()));
}

fs::path BF_Logger::ExpandLogGZ(std::string_view name)
{
    const fs::path upload = ReplayFTP::DownloadPath(name);
    // For "x.log.gz" this is "x.log", and the work folder below becomes "x".
    const fs::path textName = upload.stem();
    const Temporary work(textName.stem());
    ZRCompression::DecompressToDirectory(upload, work.path);
    WriteFileOrThrow(Application::Get().DataFolder() / "ExpandedLogs" / textName,
                     ExpandArchives(work.path) + ReadFileOrThrow(FindDayFile(work.path, textName)));
    return work.path.parent_path();
}

} // namespace game

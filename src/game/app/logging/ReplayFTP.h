#pragma once

#include "game/Prelude.h"

namespace game {

/// The log server. Each operation blocks until its transfer is over. A name must be a plain file name.
class ReplayFTP {
public:
    static constexpr std::string_view FTPGZLogFolder = "Logs_gz";
    static constexpr std::string_view FTPLogFolder = "Logs";

    /// Reads the server and the account from the settings again. They are read at first use without it.
    static void Init();
    static void SetFTPParameters(std::string server, std::string user, std::string password);

    /// Each gives the name, or logs why it failed and gives nothing.
    static std::optional<std::string> UploadGZLog(const std::filesystem::path& file, const std::string& name);
    static std::optional<std::string> UploadCurrentLog(const std::filesystem::path& file, const std::string& name);
    static std::optional<std::string> UploadLog(const std::filesystem::path& file, const std::string& name,
                                                std::string_view folder, bool binary);

    /// For developers, like the next. Both throw `std::runtime_error` when they fail.
    static std::vector<std::string> GetFTPLogFileList();
    /// Fetches a packed upload to `DownloadPath(name)`.
    static void DownloadGZLog(std::string_view name);
    /// In the data folder's "Logs_gz". Throws for a name that could lead elsewhere.
    static std::filesystem::path DownloadPath(std::string_view name);
};

} // namespace game

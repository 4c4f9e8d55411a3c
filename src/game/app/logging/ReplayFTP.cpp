/*
 * Moves log files to and from the log server through one shared client, which is made from the
 * settings at first use. Uploads check the name, read the whole file and turn a failure into a
 * logged error. Listing and downloading let their exceptions pass to the caller.
 */
#include "game/app/logging/ReplayFTP.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "engine/net/FtpClient.h"
#include "game/app/BF_Logger.h"
#include "protocol/Settings.h"

namespace game {
namespace {

std::optional<FtpClient> gClient;

const FtpClient& Client()
{
    if (!gClient)
        ReplayFTP::Init();
    return *gClient;
}

/// Names come from the log server's listing, or hold a part of the player id that the game server gave.
void RequirePlainName(std::string_view name)
{
    // Taken as unsigned, since bytes of UTF-8 letters could otherwise be negative and count as
    // control characters.
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; };
    // Stricter than it needs to be for paths alone: "a..b" is refused as well as "../b".
    if (name.empty() || name.starts_with('.') || Contains(name, "..") || std::ranges::any_of(name, isForbidden))
        throw std::runtime_error("the log's name is not a plain file name");
}

} // namespace

void ReplayFTP::Init()
{
    const Settings::Ftp& settings = Settings::Current().ftp;
    SetFTPParameters(settings.server, settings.user, settings.password);
}

void ReplayFTP::SetFTPParameters(std::string server, std::string user, std::string password)
{
    // Replaces any earlier client, so later transfers use the new account.
    gClient = FtpClient{std::move(server), std::move(user), std::move(password)};
}

std::optional<std::string> ReplayFTP::UploadGZLog(const std::filesystem::path& file, const std::string& name)
{
    return UploadLog(file, name, FTPGZLogFolder, true);
}

std::optional<std::string> ReplayFTP::UploadCurrentLog(const std::filesystem::path& file, const std::string& name)
{
    return UploadLog(file, name, FTPLogFolder, false);
}

std::optional<std::string> ReplayFTP::UploadLog(const std::filesystem::path& file, const std::string& name,
                                                std::string_view folder, bool binary)
{
    try {
        // Inside the try block, so a bad name is logged like a failed transfer and does not throw.
        RequirePlainName(name);
        Client().Upload(folder, name, ReadFileOrThrow(file),
                        binary ? FtpClient::Transfer::Binary : FtpClient::Transfer::Text);
        return name;
    } catch (const std::runtime_error& error) {
        BF_Logger::LogError("FTP send failed for log data : {}", error.what());
        return std::nullopt;
    }
}

std::vector<std::string> ReplayFTP::GetFTPLogFileList()
{
    return Client().List(FTPGZLogFolder);
}

void ReplayFTP::DownloadGZLog(std::string_view name)
{
    // Worked out before the transfer, so a refused name throws before anything is fetched.
    const std::filesystem::path file = DownloadPath(name);
    WriteFileOrThrow(file, Client().Download(FTPGZLogFolder, name));
}

std::filesystem::path ReplayFTP::DownloadPath(std::string_view name)
{
    // Only the local name loses its asterisks: "*x.log.gz" is stored as "x.log.gz", while the
    // server is asked for the name as given.
    const std::string localName = ReplaceAll(name, "*", "");
    RequirePlainName(localName);
    return Application::Get().DataFolder() / FTPGZLogFolder / localName;
}

} // namespace game

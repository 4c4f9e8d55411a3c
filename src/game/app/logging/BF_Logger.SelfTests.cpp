/*
 * Runs the log's packing, archiving and decrypting code on the current log, with the results left
 * in the data folder's "DebugCompression". The two unpacking methods read what their packing
 * counterparts wrote there, so packing has to run first.
 */
#include "game/app/BF_Logger.h"
#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "game/app/logging/LogArchive.h"
#include "protocol/ZRCompression.h"
#include "protocol/ZREncryption.h"

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path Result(std::string_view name)
{
    const fs::path folder = Application::Get().DataFolder() / "DebugCompression";
    fs::create_directories(folder);
    return folder / name;
}

} // namespace

std::string BF_Logger::TestCompression()
{
    ZRCompression::CompressDirectory(LogFileName().parent_path(), Result("out.gz"));
    return {};
}

std::string BF_Logger::TestDecompression()
{
    ZRCompression::DecompressToDirectory(Result("out.gz"), Result("logs"));
    return {};
}

std::string BF_Logger::TestFileCompression()
{
    LogArchive::Write(Result("ArchiveTest.gz"), LogFileName());
    return {};
}

std::string BF_Logger::TestFileDecompression()
{
    WriteFileOrThrow(Result("ArchiveTest.log"), LogArchive::Read(Result("ArchiveTest.gz")));
    return {};
}

// Takes the file from the current log's folder: LogFileName() returns a copy of the path, so
// replacing the name in it leaves the logger's own path alone.
std::string BF_Logger::TestDecrypting(std::string_view fileName)
{
    ZREncryption::Decrypt(ReadFileOrThrow(LogFileName().replace_filename(fileName)));
    return {};
}

} // namespace game

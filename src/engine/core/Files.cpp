/*
 * Reads and replaces whole files. The two throwing functions wrap the two that report failure in
 * their result.
 */
#include "engine/core/Files.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <unistd.h>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it needs a test of its own.
    if (!stream || std::filesystem::is_directory(file, error))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code error;
    // The error is not checked: if the folder is still missing, the draft fails to open.
    std::filesystem::create_directories(file.parent_path(), error);
    // The draft lies beside the file, so the rename stays within one folder; the thread id keeps
    // two writers apart.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the rest, so it must come before the test of the stream.
    stream.close();
    if (stream) {
        std::filesystem::rename(draft, file, error);
        if (!error)
            return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

std::string ReadFileOrThrow(const std::filesystem::path& file)
{
    std::optional<std::string> bytes = ReadFile(file);
    if (!bytes)
        throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

void WriteFileOrThrow(const std::filesystem::path& file, std::string_view bytes)
{
    if (!WriteFileAtomically(file, bytes))
        throw std::runtime_error("cannot write " + file.string());
}

std::filesystem::path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace engine

/*
 * Packs a folder's files into one gzip stream and unpacks them again. The stream is a run of
 * records without a header or a count: path length in UTF-16 units, path, data length in bytes,
 * data. Unpacking therefore reads until the stream ends exactly between two records. Failures
 * throw, and files that were already unpacked stay on disk.
 */
#include "protocol/ZRCompression.h"

#include "protocol/ZREncryption.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace protocol {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<gzFile_s, decltype(&gzclose)>;

// A file "a" that holds "hi" is stored as 01 00 00 00, 61 00, 02 00 00 00, 68 69 in hexadecimal.
constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kUnitBytes = 2;
constexpr std::size_t kLongestField = std::numeric_limits<std::int32_t>::max();

Archive OpenArchive(const fs::path& file, const char* mode)
{
    Archive archive(gzopen(file.c_str(), mode), gzclose);
    if (!archive)
        throw std::runtime_error("Cannot open the archive " + file.string());
    return archive;
}

void AppendNumber(std::string& record, std::size_t number, std::size_t bytes)
{
    // Writes the lowest byte first on every platform: 300 in four bytes becomes 2C 01 00 00.
    for (std::size_t i = 0; i < bytes; ++i)
        record += static_cast<char>(number >> (8 * i));
}

std::size_t ToNumber(std::string_view bytes)
{
    std::size_t number = 0;
    // Without the cast to unsigned char, a byte from 0x80 up could extend its sign over the higher
    // bits.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        number |= std::size_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return number;
}

/// Grows with the bytes that really come, so a false length costs no memory.
std::string ReadUpTo(gzFile archive, std::size_t count)
{
    std::string bytes;
    std::array<char, 16384> chunk;
    while (bytes.size() < count) {
        const int got = gzread(archive, chunk.data(), std::min(chunk.size(), count - bytes.size()));
        if (got > 0) {
            bytes.append(chunk.data(), got);
            continue;
        }
        int status = Z_OK;
        // gzread returns 0 both at a proper end and for a stream that was cut short, and gzerror
        // tells them apart.
        gzerror(archive, &status);
        if (status != Z_OK)
            throw std::runtime_error("The archive is damaged.");
        break;
    }
    return bytes;
}

std::string ReadExactly(gzFile archive, std::size_t count)
{
    std::string bytes = ReadUpTo(archive, count);
    if (bytes.size() < count)
        throw std::runtime_error("The archive ends inside a record.");
    return bytes;
}

std::size_t ToLength(std::string_view bytes)
{
    // Catches a length field of which only 0 to 3 bytes were left.
    if (bytes.size() < kLengthBytes)
        throw std::runtime_error("The archive ends inside a record.");
    const std::size_t length = ToNumber(bytes);
    if (length > kLongestField)
        throw std::runtime_error("The archive states a negative length.");
    return length;
}

fs::path ToContainedPath(std::string_view bytes)
{
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += kUnitBytes)
        units += static_cast<char16_t>(ToNumber(bytes.substr(i, kUnitBytes)));
    // Normalising comes before the check, so that "a/../../b" shows itself as "../b" and is
    // refused, while "a/../b" becomes "b" and passes.
    const fs::path path = fs::path(units).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == ".." || units.find(u'\0') != units.npos)
        throw std::runtime_error("The archive names a file outside its folder.");
    return path;
}

} // namespace

void ZRCompression::CompressDirectory(const fs::path& folder, const fs::path& outputFile)
{
    // The list is complete before the archive is opened, so an output file newly created inside
    // the folder isn't packed into itself.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Empty folders leave no record and don't come back on unpacking.
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(folder));
    }

    Archive archive = OpenArchive(outputFile, "wb6");
    for (const fs::path& file : files)
        CompressFile(folder, file, archive.get());
    // Closing writes out the last compressed bytes, so its result counts. release() keeps the
    // deleter from closing a second time.
    if (gzclose(archive.release()) != Z_OK)
        throw std::runtime_error("Cannot finish the archive " + outputFile.string());
}

void ZRCompression::CompressFile(const fs::path& folder, const fs::path& relativePath, gzFile archive)
{
    std::ifstream file(folder / relativePath, std::ios::binary);
    std::ostringstream data;
    ZREncryption::CopyTo(file, data);
    // Without the end-of-file flag the file was not opened or not read to its end, and packing it
    // would store partial data.
    if (!file.eof() || data.view().size() > kLongestField)
        throw std::runtime_error("Cannot pack " + (folder / relativePath).string());

    const std::u16string units = relativePath.u16string();
    std::string record;
    AppendNumber(record, units.size(), kLengthBytes);
    for (const char16_t unit : units)
        AppendNumber(record, unit, kUnitBytes);
    AppendNumber(record, data.view().size(), kLengthBytes);
    record += data.view();
    if (gzfwrite(record.data(), 1, record.size(), archive) != record.size())
        throw std::runtime_error("Cannot write to the archive.");
}

void ZRCompression::DecompressToDirectory(const fs::path& archiveFile, const fs::path& folder)
{
    const Archive archive = OpenArchive(archiveFile, "rb");
    // zlib passes a file that isn't gzip through unchanged, and its raw bytes would then be taken
    // for records.
    if (gzdirect(archive.get()))
        throw std::runtime_error(archiveFile.string() + " is not a gzip stream.");
    while (DecompressFile(folder, archive.get())) {
    }
}

bool ZRCompression::DecompressFile(const fs::path& folder, gzFile archive)
{
    // Uses ReadUpTo() because no bytes at all is the normal end here. One to three bytes make
    // ToLength() throw.
    const std::string pathLength = ReadUpTo(archive, kLengthBytes);
    if (pathLength.empty())
        return false;
    const fs::path target = folder / ToContainedPath(ReadExactly(archive, ToLength(pathLength) * kUnitBytes));
    // The whole record is read before anything is created, so a record cut short leaves no partial
    // file.
    const std::string data = ReadExactly(archive, ToLength(ReadUpTo(archive, kLengthBytes)));

    fs::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);
    // Flushing brings a failed write to light here, since the destructor would drop the error.
    if (!(file << data << std::flush))
        throw std::runtime_error("Cannot write " + target.string());
    return true;
}

} // namespace protocol

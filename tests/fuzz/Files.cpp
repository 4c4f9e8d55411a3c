#include "engine/core/Files.h"

#include "engine/content/Bundle.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "fuzz/FuzzTarget.h"
#include "protocol/ScratchFolder.h"
#include "protocol/ZRCompression.h"
#include "protocol/ZREncryption.h"

#include <fstream>

namespace fuzz {
namespace {

using namespace engine;
using protocol::ZRCompression;
using protocol::ZREncryption;
namespace fs = std::filesystem;

fs::path Put(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

FuzzTarget::Seeds ArchiveSeeds()
{
    const ScratchFolder folder;
    WriteFileOrThrow(folder.path / "in/today.txt", "one line\n");
    WriteFileOrThrow(folder.path / "in/älter/ログ.txt", "");
    ZRCompression::CompressDirectory(folder.path / "in", folder.path / "archive");
    const std::string archive = ReadFileOrThrow(folder.path / "archive");
    return {archive, ZREncryption::Unzip(archive)};
}

/// An input that is no gzip stream is made one, or its checksum would keep every change from the records. One folder
/// serves every input, emptied before each.
void ReadArchive(std::string_view bytes)
{
    static const ScratchFolder folder;
    const fs::path archive =
        Put(folder.path / "archive", bytes.starts_with("\x1f\x8b") ? std::string(bytes) : ZREncryption::Zip(bytes));
    fs::remove_all(folder.path / "out");
    fs::create_directory(folder.path / "out");
    try {
        ZRCompression::DecompressToDirectory(archive, folder.path / "out");
    } catch (const std::runtime_error&) {
    }
    Require(std::distance(fs::directory_iterator(folder.path), {}) == 2, "nothing is unpacked outside the folder");
}

std::string BundleNumber(std::uint64_t number)
{
    return number < 0x80 ? std::string(1, char(number)) : char(number | 0x80) + BundleNumber(number >> 7);
}

std::string SizeAndCrc(std::string_view block)
{
    return BundleNumber(block.size()) + BundleNumber(Crc32(block));
}

std::string BundleWithTable(std::string_view table)
{
    return "TWBUNDL1" + SizeAndCrc(table) + std::string(table);
}

FuzzTarget::Seeds BundleSeeds()
{
    AssetData asset;
    asset.key = "k";
    asset.file = "description";
    asset.document = Value::ParseYaml("children: {Title: {Text: {key: \"Quit\", size: [1, 2.5], font: null}}}", "seed");
    const std::string bundle = Bundle::Write({&asset});
    return {bundle, bundle.substr(bundle.find(asset.file) - 1)};
}

/// As a whole file and, behind true checksums, as a table and as an asset's description.
void ReadBundle(std::string_view bytes)
{
    static const ScratchFolder folder;
    const std::string described = BundleWithTable("\1k" + SizeAndCrc(bytes) + SizeAndCrc("")) + std::string(bytes);
    for (const std::string& file : {std::string(bytes), BundleWithTable(bytes), described}) {
        try {
            Bundle bundle(Put(folder.path / "fuzzed.bundle", file));
            for (const std::string& key : bundle.Keys())
                bundle.Find(key)->readPayload();
        } catch (const DataError&) {
        }
    }
}

FuzzTarget::Seeds PreferenceSeeds()
{
    return {R"({"texts":{"a":"Biscuit \u00e4\ud83e\uddf8"},"integers":{"b":-7},"floats":{"c":0.25}})"};
}

/// Whatever is made of the file, it can be saved and read again. One folder serves every input, since making one takes
/// longer than reading the file.
void ReadPreferences(std::string_view bytes)
{
    Log::Redirect([](Severity severity, std::string_view text) { Require(severity != Severity::Error, text); });
    static const ScratchFolder folder;
    const fs::path file = Put(folder.path / "preferences.json", bytes);
    Preferences first(file);
    first.SetInt("launches", 7);
    first.Save();
    const Preferences second(file);
    Require(second.GetInt("launches") == 7 && second.GetString("a") == first.GetString("a") &&
                second.GetInt("b") == first.GetInt("b") && second.GetFloat("c") == first.GetFloat("c"),
            "saved preferences come back");
    // A damaged file is set aside under the first free name, which takes longer with each one left there.
    fs::remove(folder.path / "preferences.json.damaged");
}

const FuzzTarget kArchive("archive", &ArchiveSeeds, &ReadArchive);
const FuzzTarget kBundle("bundle", &BundleSeeds, &ReadBundle);
const FuzzTarget kPreferences("preferences", &PreferenceSeeds, &ReadPreferences);

} // namespace
} // namespace fuzz

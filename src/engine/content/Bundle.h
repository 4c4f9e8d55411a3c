#pragma once

#include "engine/content/AssetLibrary.h"

namespace engine {

/// Continues from `crc` for data that comes in pieces.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

/// A file of packed assets. Opening it reads only its table; each document and payload is read and checked when it is
/// asked for, from any thread in the case of payloads. Damage throws `DataError`, naming the file.
class Bundle {
public:
    static constexpr std::string_view kEnding = ".bundle";

    /// The bytes of a bundle that holds these assets.
    static std::string Write(const std::vector<const AssetData*>& assets);

    /// The file stays open, so it may be replaced or deleted meanwhile.
    explicit Bundle(const std::filesystem::path& file);

    std::vector<std::string> Keys() const;
    /// By its whole key; null when it is not here.
    std::shared_ptr<const AssetData> Find(std::string_view key);

private:
    class File;

    struct Block {
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        std::uint32_t crc = 0;
    };
    struct Entry {
        Block description;
        Block payload;
        std::weak_ptr<const AssetData> inUse;
        std::shared_ptr<const AssetData> kept;
    };

    std::shared_ptr<const File> mFile;
    std::map<std::string, Entry, std::less<>> mEntries;
};

} // namespace engine

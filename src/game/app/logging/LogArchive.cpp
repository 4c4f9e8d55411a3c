#include "game/app/logging/LogArchive.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "protocol/ZREncryption.h"

namespace game::LogArchive {

namespace fs = std::filesystem;

fs::path PathOf(const fs::path& folder, int number)
{
    return folder / fmt::format("Archive{}.gz", number);
}

bool IsArchive(const fs::path& file)
{
    return Contains(file.filename().string(), "Archive");
}

void Write(const fs::path& archive, const fs::path& dayFile)
{
    WriteFileOrThrow(archive, ZREncryption::ToBase64(ZREncryption::Zip(ReadFileOrThrow(dayFile))) + "\n");
}

std::string Read(const fs::path& archive)
{
    return ZREncryption::Unzip(ZREncryption::FromBase64(ReadFileOrThrow(archive)));
}

void ArchiveLog(const fs::path& dayFile)
{
    if (!fs::exists(dayFile))
        return;

    // The new archive is made first, as number 0, so that a failure to make it costs none of the old ones.
    const fs::path folder = dayFile.parent_path();
    Write(PathOf(folder, 0), dayFile);
    for (int number = kCount; number > 0; --number) {
        if (fs::exists(PathOf(folder, number - 1)))
            fs::rename(PathOf(folder, number - 1), PathOf(folder, number));
    }
    fs::remove(dayFile);
}

} // namespace game::LogArchive

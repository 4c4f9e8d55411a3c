/*
 * Packs folders into a single gzip archive and unpacks them again, checking the exact bytes of the
 * format, the round trip and the refusal of damaged records. The tests work inside a scratch
 * folder that is removed with the fixture.
 */
#include "protocol/ZRCompression.h"

#include "engine/core/Files.h"
#include "protocol/ScratchFolder.h"
#include "protocol/ZREncryption.h"

#include <gtest/gtest.h>

namespace protocol {
namespace {

using namespace std::string_literals;

struct FolderArchive : testing::Test {
    // Must stay the first member, as the paths below are built from it. Only the scratch folder
    // itself exists at the start, not source or target.
    ScratchFolder scratch;
    std::filesystem::path source = scratch.path / "source";
    std::filesystem::path target = scratch.path / "target";
    std::filesystem::path archive = scratch.path / "archive.gz";
};

TEST_F(FolderArchive, WritesLengthsAndPathsLittleEndian)
{
    ASSERT_TRUE(engine::WriteFileAtomically(source / "é/b", "hi"));
    for (const std::filesystem::path& folder : {source, source / ""}) {
        ZRCompression::CompressDirectory(folder, archive);
        // A record is the path's length, the path in UTF-16, the content's length and the content.
        // The path's length counts 16-bit units, so "é/b" is 3 although it takes 6 bytes. A slash
        // at the end of the folder must not change the result.
        EXPECT_EQ(ZREncryption::Unzip(engine::ReadFile(archive).value()), "\3\0\0\0\xe9\0/\0b\0\2\0\0\0hi"s);
    }
}

TEST_F(FolderArchive, UnpacksToTheSameBytesOverWhatIsThere)
{
    // The names and contents cover a file of no bytes, nested folders, a character that takes two
    // UTF-16 units, and zero bytes, which the s suffix keeps in the string.
    const std::map<std::string, std::string> files = {
        {"empty", ""}, {"deep/er/ログ🧸.txt", "\0\1\2"s}, {"large", std::string(100'000, 'z')}};
    for (const auto& [name, bytes] : files)
        ASSERT_TRUE(engine::WriteFileAtomically(source / name, bytes));
    // The empty file must replace this one, so the old content may not survive.
    ASSERT_TRUE(engine::WriteFileAtomically(target / "empty", "old"));

    ZRCompression::CompressDirectory(source, archive);
    ZRCompression::DecompressToDirectory(archive, target);
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(engine::ReadFile(target / name), bytes);
}

TEST_F(FolderArchive, AMissingFolderFailsAndAnEmptyOneUnpacksToNothing)
{
    EXPECT_THROW(ZRCompression::CompressDirectory(source, archive), std::runtime_error);
    // The failure must come before the archive is created.
    EXPECT_FALSE(exists(archive));

    create_directory(source);
    ZRCompression::CompressDirectory(source, archive);
    ZRCompression::DecompressToDirectory(archive, target);
    EXPECT_FALSE(exists(target));
}

TEST_F(FolderArchive, ABadRecordFailsAndWritesNothing)
{
    // In order: a path length of -1, one far beyond the data, a length cut short, the same first
    // two faults in the content's length, and two paths that lead out of the target folder.
    const std::string records[] = {
        "\xff\xff\xff\xff"s,
        "\xff\xff\xff\x7f"s,
        "\1\0"s,
        "\1\0\0\0x\0\xff\xff\xff\xff"s,
        "\1\0\0\0x\0\xff\xff\xff\x7fhi"s,
        "\4\0\0\0.\0.\0/\0x\0\0\0\0\0"s,
        "\2\0\0\0/\0x\0\0\0\0\0"s,
    };
    for (const std::string& record : records) {
        ASSERT_TRUE(engine::WriteFileAtomically(archive, ZREncryption::Zip(record)));
        EXPECT_THROW(ZRCompression::DecompressToDirectory(archive, target), std::runtime_error);
        EXPECT_FALSE(exists(target));
        // This is where "../x" would land when taken from the target folder.
        EXPECT_FALSE(exists(scratch.path / "x"));
    }
}

} // namespace
} // namespace protocol

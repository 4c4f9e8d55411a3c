/*
 * Checks the cipher against the openssl command in both directions, then its default keys, its
 * tolerance for line breaks and its handling of bad input. Piped runs the outside command on files
 * in a scratch folder, with the same key and start vector as the code under test. Compressed texts
 * are zipped before they are encrypted, so reading them means decrypting first and unzipping
 * after.
 */
#include "protocol/ZREncryption.h"

#include "engine/core/Files.h"
#include "protocol/ScratchFolder.h"
#include "protocol/Settings.h"

#include <gtest/gtest.h>

namespace protocol {
namespace {

using DefaultKey = ZREncryption::DefaultKey;

// It has 24 characters, of which the first 16 serve as the 128-bit key.
constexpr std::string_view kPlayerId = "0123456789abcdef01234567";

/// Pipes the input through a shell command in which $AES is openssl, set up with the player's key.
std::string Piped(std::string_view input, std::string_view command)
{
    const ScratchFolder folder;
    const auto hex = [](std::string_view text) { return fmt::format("{:02x}", fmt::join(text, "")); };
    EXPECT_TRUE(engine::WriteFileAtomically(folder.path / "in", input));
    // The brackets round the command make the redirections apply to the whole pipeline. Without
    // them, in "gzip | $AES" the input file would go to openssl and not to gzip.
    const std::string line = fmt::format(
        "cd '{}' && AES='openssl enc -aes-128-cbc -a -A -K {} -iv {}' && ({}) <in >out", folder.path.string(),
        hex(kPlayerId.substr(0, 16)), hex(Settings::Current().cipher.initVector), command);
    EXPECT_EQ(std::system(line.c_str()), 0);
    return engine::ReadFile(folder.path / "out").value();
}

TEST(Cipher, AgreesBothWaysWithTheOpensslCommand)
{
    // The lengths lie on both sides of a block. A text of exactly 16 bytes is the edge case, as
    // the padding then adds a whole further block.
    for (const std::string& text :
         {std::string("a"), std::string("exactly 16 bytes"), std::string("ぬいぐるみ"), std::string(9000, 'x')}) {
        EXPECT_EQ(ZREncryption::NewEncrypt(text, kPlayerId), Piped(text, "$AES"));
        EXPECT_EQ(ZREncryption::Decrypt(Piped(text, "$AES"), kPlayerId, false), text);
        EXPECT_EQ(ZREncryption::NewDecrypt(Piped(text, "gzip | $AES"), kPlayerId), text);
        EXPECT_EQ(Piped(ZREncryption::EncryptCompressed(text, kPlayerId), "$AES -d | gunzip"), text);
    }
}

TEST(Cipher, AnEmptyKeySelectsTheOperationsOwnDefault)
{
    const Settings::Cipher& cipher = Settings::Current().cipher;
    // The two operations fall back on different keys, so a text sealed without a key has to be
    // opened by the operation that shares its default.
    EXPECT_EQ(ZREncryption::NewEncrypt("text"), ZREncryption::DoEncrypt("text", cipher.currentDefaultKey));
    EXPECT_EQ(ZREncryption::Encrypt("text"), ZREncryption::DoEncrypt("text", cipher.legacyDefaultKey));
    EXPECT_EQ(ZREncryption::NewDecrypt(ZREncryption::EncryptCompressedNew("text")), "text");
    EXPECT_EQ(ZREncryption::Decrypt(ZREncryption::EncryptCompressed("")), "");
}

TEST(Cipher, IgnoresLineBreaksInTheBase64)
{
    std::string sealed = ZREncryption::Encrypt("a text of some length");
    // Position 7 is inside a group of four characters, so the breaks have to be dropped before the
    // groups are decoded.
    sealed.insert(7, "\r\n");
    EXPECT_EQ(ZREncryption::TryDecrypt(sealed, "", DefaultKey::Legacy), "a text of some length");
}

TEST(Cipher, AFailureIsNothingWhenCheckedAndAMessageOtherwise)
{
    const std::string sealed = ZREncryption::NewEncrypt("text", kPlayerId);
    const std::string gzip = ZREncryption::Zip("a text of some length");
    const struct {
        std::string text;
        std::string_view key;
        // The first three texts are faulty base64 or empty, and the fourth has a key under 16
        // characters. Twelve base64 characters are 9 bytes, less than one block. The last two
        // decrypt well but fail to unzip: one was never zipped, the other lacks the final 4 bytes
        // of its gzip trailer.
        bool unzip;
    } cases[] = {
        {"not base64!!", kPlayerId, false},
        {"AA=A", kPlayerId, false},
        {"", kPlayerId, false},
        {sealed, "short", false},
        {sealed.substr(0, 12), kPlayerId, false},
        {sealed, kPlayerId, true},
        {ZREncryption::NewEncrypt(gzip.substr(0, gzip.size() - 4), kPlayerId), kPlayerId, true},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ZREncryption::TryDecrypt(c.text, c.key, DefaultKey::Current, c.unzip)) << c.text;
        // NewDecrypt returns its error in place of the text, so a caller that must tell the two
        // apart needs TryDecrypt.
        EXPECT_TRUE(ZREncryption::NewDecrypt(c.text, c.key, c.unzip).starts_with("The ")) << c.text;
    }
    EXPECT_FALSE(ZREncryption::TryEncrypt("text", "short", DefaultKey::Legacy));
}

} // namespace
} // namespace protocol

#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

/// The text cipher that the game and its server share: UTF-8, gzip for the compressed forms, AES-128-CBC with PKCS#7
/// padding, Base64. The default keys and the initialisation vector come from Settings. Safe to call from any thread.
///
/// A key text is cut to its first 16 characters. An empty one selects a default key: the current one for server
/// traffic (the "New" operations), the legacy one for preferences.
class ZREncryption {
public:
    enum class DefaultKey { Current, Legacy };

    /// The checked forms, which give nothing on a bad key or damaged data. Use these wherever the result is stored,
    /// sent or acted on.
    static std::optional<std::string> TryEncrypt(std::string_view plainText, std::string_view key, DefaultKey fallback,
                                                 bool shouldZip = false);
    static std::optional<std::string> TryDecrypt(std::string_view cipherText, std::string_view key, DefaultKey fallback,
                                                 bool shouldUnZip = false);

    /// The unchecked forms, which give the failure's message in place of the result.
    static std::string NewEncrypt(std::string_view plainText, std::string_view key = {});
    static std::string Encrypt(std::string_view plainText, std::string_view key = {});
    static std::string EncryptCompressedNew(std::string_view plainText);
    static std::string EncryptCompressed(std::string_view plainText, std::string_view key = {});
    static std::string NewDecrypt(std::string_view cipherText, std::string_view key = {}, bool shouldUnZip = true);
    static std::string Decrypt(std::string_view cipherText, std::string_view key = {}, bool shouldUnZip = true);

    /// Unchecked, with exactly the key given: no default and no cut.
    static std::string DoEncrypt(std::string_view plainText, std::string_view key);
    static std::string DoDecrypt(std::string_view cipherText, std::string_view key, bool shouldUnZip);

    /// One gzip stream. Unzip throws std::runtime_error on anything but a whole one.
    static std::string Zip(std::string_view text);
    static std::string Unzip(std::string_view bytes);

    /// FromBase64 ignores white space and throws std::runtime_error on any other stray character.
    static std::string ToBase64(std::string_view bytes);
    static std::string FromBase64(std::string_view text);

    static void CopyTo(std::istream& source, std::ostream& destination);
};

} // namespace protocol

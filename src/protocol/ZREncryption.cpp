/*
 * Turns text into encrypted Base64 and back, with an optional gzip layer. Sealing runs zip, AES
 * and Base64 in that order, and opening undoes them in reverse. The public operations first settle
 * on a key, then hand Seal or Open to one of two wrappers, which turn a std::runtime_error into an
 * empty optional or into the error's text. The key and gzip choices must match on both sides,
 * since nothing in the output records them. No state is kept between calls; the default keys and
 * the initialisation vector are read from the current Settings.
 */
#include "protocol/ZREncryption.h"

#include "protocol/Settings.h"

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cctype>
#include <istream>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace protocol {
namespace {

using DefaultKey = ZREncryption::DefaultKey;

// AES-128 uses 16 bytes for the key, the block and the initialisation vector alike, so this one
// size serves all three.
constexpr std::size_t kBlockBytes = 16;
constexpr std::size_t kChunkBytes = 4096;
constexpr int kGzipLevel = 6;
// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own format.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;

// The values are passed on as the direction flag of EVP_CipherInit_ex, where 1 encrypts and 0
// decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

// A key of 20 characters is cut to 16, but one of 5 passes unchanged and is refused later by Aes.
// The result is only a view into the caller's key or the settings, so that text must outlive its
// use.
std::string_view ChooseKey(std::string_view key, DefaultKey fallback)
{
    if (!key.empty())
        return key.substr(0, kBlockBytes);
    const Settings::Cipher& cipher = Settings::Current().cipher;
    return fallback == DefaultKey::Current ? cipher.currentDefaultKey : cipher.legacyDefaultKey;
}

std::string Aes(Direction direction, std::string_view input, std::string_view key)
{
    const std::string& vector = Settings::Current().cipher.initVector;
    // OpenSSL is given bare pointers and reads 16 bytes from each, so a shorter key or vector
    // would be read past its end.
    if (key.size() != kBlockBytes || vector.size() != kBlockBytes)
        throw std::runtime_error("The key is not of a valid size.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 5 bytes become 16, and 16 become 32. One spare
    // block covers both cases.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails. The final step writes behind the body, and
    // when decrypting it also checks the padding.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(vector),
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail);
    if (!done)
        throw std::runtime_error("The key is wrong or the data is damaged.");
    // Encrypting 20 bytes gives a body of 16 and a tail of 16, so 32 bytes are kept of the 36
    // reserved.
    output.resize(body + tail);
    return output;
}

// Compression has to come before encryption, because encrypted bytes have no patterns left for
// gzip to shrink.
std::string Seal(std::string_view plainText, std::string_view key, bool zip)
{
    return ZREncryption::ToBase64(zip ? Aes(Direction::Encrypt, ZREncryption::Zip(plainText), key)
                                      : Aes(Direction::Encrypt, plainText, key));
}

std::string Open(std::string_view cipherText, std::string_view key, bool unzip)
{
    std::string bytes = Aes(Direction::Decrypt, ZREncryption::FromBase64(cipherText), key);
    return unzip ? ZREncryption::Unzip(bytes) : bytes;
}

using Operation = std::string (*)(std::string_view text, std::string_view key, bool compressed);

// Only std::runtime_error counts as a failed operation here; std::bad_alloc still reaches the
// caller.
std::optional<std::string> ResultOrNothing(Operation operation, std::string_view text, std::string_view key,
                                           bool compressed)
{
    try {
        return operation(text, key, compressed);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// The message comes back as an ordinary string, so the caller cannot tell it from a result by
// type.
std::string ResultOrMessage(Operation operation, std::string_view text, std::string_view key, bool compressed)
{
    try {
        return operation(text, key, compressed);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
}

/// Runs a prepared deflate or inflate stream over the whole input.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush)
{
    stream.next_in = Bytes(input);
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, kChunkBytes> chunk;
    // Each round offers an empty chunk, so 10000 bytes of output arrive as 4096, 4096 and 1808.
    // Input that ends too early makes zlib report that it cannot go on, which throws instead of
    // looping for ever.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error("The data is not a whole gzip stream.");
        // avail_out is the room left over, so the difference is what this round wrote.
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return output;
}

} // namespace

std::optional<std::string> ZREncryption::TryEncrypt(std::string_view plainText, std::string_view key,
                                                    DefaultKey fallback, bool shouldZip)
{
    return ResultOrNothing(Seal, plainText, ChooseKey(key, fallback), shouldZip);
}

std::optional<std::string> ZREncryption::TryDecrypt(std::string_view cipherText, std::string_view key,
                                                    DefaultKey fallback, bool shouldUnZip)
{
    return ResultOrNothing(Open, cipherText, ChooseKey(key, fallback), shouldUnZip);
}

std::string ZREncryption::NewEncrypt(std::string_view plainText, std::string_view key)
{
    return DoEncrypt(plainText, ChooseKey(key, DefaultKey::Current));
}

std::string ZREncryption::Encrypt(std::string_view plainText, std::string_view key)
{
    return DoEncrypt(plainText, ChooseKey(key, DefaultKey::Legacy));
}

std::string ZREncryption::EncryptCompressedNew(std::string_view plainText)
{
    return ResultOrMessage(Seal, plainText, ChooseKey({}, DefaultKey::Current), true);
}

std::string ZREncryption::EncryptCompressed(std::string_view plainText, std::string_view key)
{
    return ResultOrMessage(Seal, plainText, ChooseKey(key, DefaultKey::Legacy), true);
}

std::string ZREncryption::NewDecrypt(std::string_view cipherText, std::string_view key, bool shouldUnZip)
{
    return DoDecrypt(cipherText, ChooseKey(key, DefaultKey::Current), shouldUnZip);
}

std::string ZREncryption::Decrypt(std::string_view cipherText, std::string_view key, bool shouldUnZip)
{
    return DoDecrypt(cipherText, ChooseKey(key, DefaultKey::Legacy), shouldUnZip);
}

// The text is not zipped, so it must be read back with shouldUnZip set to false, although Decrypt
// and NewDecrypt unzip by default.
std::string ZREncryption::DoEncrypt(std::string_view plainText, std::string_view key)
{
    return ResultOrMessage(Seal, plainText, key, false);
}

std::string ZREncryption::DoDecrypt(std::string_view cipherText, std::string_view key, bool shouldUnZip)
{
    return ResultOrMessage(Open, cipherText, key, shouldUnZip);
}

std::string ZREncryption::Zip(std::string_view text)
{
    // The zeroed fields tell zlib to use its own allocator.
    z_stream stream{};
    if (deflateInit2(&stream, kGzipLevel, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    // Made only once the set-up has succeeded, it frees zlib's memory even when Pump throws.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);
    return Pump(stream, text, deflate, Z_FINISH);
}

std::string ZREncryption::Unzip(std::string_view bytes)
{
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);
    return Pump(stream, bytes, inflate, Z_NO_FLUSH);
}

std::string ZREncryption::ToBase64(std::string_view bytes)
{
    // Five bytes need two groups of four digits, plus one byte for the terminator that
    // EVP_EncodeBlock writes: 9 in all. The resize then drops the terminator.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string ZREncryption::FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });

    // OpenSSL decodes "=" as zero bits wherever it stands, so the padding is checked and cut here.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    std::string bytes(digits.size() / 4 * 3, '\0');
    // The first "=" must lie within the padding at the end: "QUI=" passes, "Q=I=" does not. With
    // no "=" at all, find gives npos, which passes too.
    const bool wellFormed = digits.size() % 4 == 0 && digits.find('=') >= digits.size() - padding;
    if (!wellFormed ||
        EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
        throw std::runtime_error("The text is not valid Base64.");
    // OpenSSL counts three bytes for each group, padding included, so "QUI=" decodes to 3 bytes
    // and is cut to 2.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

void ZREncryption::CopyTo(std::istream& source, std::ostream& destination)
{
    std::array<char, kChunkBytes> chunk;
    // The last read usually falls short and marks the stream as failed, so the loop tests the byte
    // count; testing the stream would lose that final piece.
    while (source.read(chunk.data(), chunk.size()).gcount() > 0)
        destination.write(chunk.data(), source.gcount());
}

} // namespace protocol

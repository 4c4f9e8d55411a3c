/*
 * Turns a receipt into signed JSON and back. Both directions go through SignatureOf(), which
 * computes an HMAC-SHA256 over the receipt's own JSON.
 */
#include "protocol/StoreReceipt.h"

#include "engine/core/Reflect.h"
#include "protocol/Settings.h"
#include "protocol/ZREncryption.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace protocol {
namespace {

struct SignedReceipt {
    StoreReceipt purchase;
    std::string signature;
};
BOOST_DESCRIBE_STRUCT(SignedReceipt, (), (purchase, signature))

std::string SignatureOf(const StoreReceipt& receipt)
{
    const std::string& key = Settings::Current().services.receiptKey;
    // The signature covers this exact text, so adding, renaming or reordering a described field
    // invalidates receipts signed earlier.
    const std::string json = engine::ToJson(receipt);
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(json.data()), json.size(),
              reinterpret_cast<unsigned char*>(digest.data()), nullptr))
        throw std::runtime_error("Cannot sign a receipt.");
    return ZREncryption::ToBase64(digest);
}

} // namespace

std::string StoreReceipt::Sign() const
{
    return engine::ToJson(SignedReceipt{*this, SignatureOf(*this)});
}

std::optional<StoreReceipt> StoreReceipt::Verify(std::string_view text)
{
    const auto receipt = engine::TryFromJson<SignedReceipt>(text);
    if (!receipt)
        return std::nullopt;
    // Signs the parsed fields anew and not the received text, so its spacing doesn't matter.
    const std::string expected = SignatureOf(receipt->purchase);
    // Sizes are compared first because CRYPTO_memcmp reads expected.size() bytes from both. Its
    // time doesn't depend on where they differ.
    if (receipt->signature.size() != expected.size() ||
        CRYPTO_memcmp(receipt->signature.data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    return receipt->purchase;
}

} // namespace protocol

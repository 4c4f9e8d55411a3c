#include "engine/net/messages/RelayLink.h"

// For the low-level hash, whose state can be copied as it is.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <atomic>
#include <map>
#include <mutex>
#include <unordered_map>

namespace engine::relay_link {
namespace {

using Key = std::array<unsigned char, 32>;

struct FreeMac {
    void operator()(EVP_MAC_CTX* context) const { EVP_MAC_CTX_free(context); }
};

/// HMAC-SHA-256, one context a thread, as both ends may run in one process.
EVP_MAC_CTX& MacContext()
{
    thread_local const std::unique_ptr<EVP_MAC_CTX, FreeMac> context = [] {
        EVP_MAC* mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
        std::unique_ptr<EVP_MAC_CTX, FreeMac> made(mac ? EVP_MAC_CTX_new(mac) : nullptr);
        EVP_MAC_free(mac);
        char digest[] = "SHA256";
        const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                         OSSL_PARAM_construct_end()};
        if (!made || EVP_MAC_CTX_set_params(made.get(), parameters) != 1)
            throw std::runtime_error("HMAC-SHA-256 is not available");
        return made;
    }();
    return *context;
}

template <class Feed>
Key MacWith(std::span<const unsigned char> key, const Feed& feed)
{
    EVP_MAC_CTX& context = MacContext();
    Key code{};
    std::size_t length = 0;
    if (EVP_MAC_init(&context, key.data(), key.size(), nullptr) != 1 || !feed(context) ||
        EVP_MAC_final(&context, code.data(), &length, code.size()) != 1)
        throw std::runtime_error("HMAC-SHA-256 failed");
    return code;
}

Key Mac(std::span<const unsigned char> key, std::string_view text)
{
    return MacWith(key, [&](EVP_MAC_CTX& context) {
        return EVP_MAC_update(&context, reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
    });
}

/// Where ENet has put the connect id for the check: after the peer id and, when it is there, the sent time.
std::uint32_t ConnectIdIn(const ENetBuffer& header)
{
    const auto* bytes = static_cast<const unsigned char*>(header.data);
    const std::size_t at = (bytes[0] & (ENET_PROTOCOL_HEADER_FLAG_SENT_TIME >> 8)) != 0 ? 4 : 2;
    std::uint32_t connectId = 0;
    if (header.dataLength >= at + sizeof connectId)
        std::memcpy(&connectId, bytes + at, sizeof connectId);
    return connectId;
}

struct HeldSeal {
    Key key;
    int holds = 0;
};

std::mutex gSealsMutex;
std::map<std::uint32_t, HeldSeal> gSeals;
/// Counts the seals that nobody holds any more, so that a thread knows when its copies may be out of date.
std::atomic<std::uint64_t> gReleases = 0;

/// HMAC-SHA-256 with one key, its two hashes already begun with the padded key, so that a datagram's code takes no more
/// than copying them and hashing the datagram. OpenSSL's MAC interface would set up and allocate them anew each time.
struct KeyedHmac {
    SHA256_CTX inner;
    SHA256_CTX outer;

    explicit KeyedHmac(const Key& key)
    {
        constexpr std::size_t kBlockBytes = 64;
        std::array<unsigned char, kBlockBytes> innerPad{}, outerPad{};
        for (std::size_t i = 0; i < kBlockBytes; ++i) {
            const unsigned char byte = i < key.size() ? key[i] : 0;
            innerPad[i] = byte ^ 0x36;
            outerPad[i] = byte ^ 0x5c;
        }
        SHA256_Init(&inner);
        SHA256_Update(&inner, innerPad.data(), innerPad.size());
        SHA256_Init(&outer);
        SHA256_Update(&outer, outerPad.data(), outerPad.size());
    }

    Key Code(std::span<const ENetBuffer> datagram) const
    {
        SHA256_CTX hash = inner;
        for (const ENetBuffer& buffer : datagram)
            SHA256_Update(&hash, buffer.data, buffer.dataLength);
        Key code{};
        SHA256_Final(code.data(), &hash);
        hash = outer;
        SHA256_Update(&hash, code.data(), code.size());
        SHA256_Final(code.data(), &hash);
        return code;
    }
};

/// Each thread's keyed HMACs for the seals that it has checked with, so that a datagram takes no lock that other
/// threads take.
struct KnownKeys {
    std::uint64_t releases = 0;
    std::unordered_map<std::uint32_t, KeyedHmac> macs;
};
thread_local KnownKeys tKnown;

/// Null when nobody holds the seal of that tag.
const KeyedHmac* HeldMac(std::uint32_t tag)
{
    const std::uint64_t releases = gReleases.load(std::memory_order_acquire);
    if (tKnown.releases != releases) {
        tKnown.macs.clear();
        tKnown.releases = releases;
    }
    if (const auto known = tKnown.macs.find(tag); known != tKnown.macs.end())
        return &known->second;
    Key key;
    {
        const std::lock_guard lock(gSealsMutex);
        const auto found = gSeals.find(tag);
        if (found == gSeals.end())
            return nullptr;
        key = found->second.key;
    }
    return &tKnown.macs.emplace(tag, KeyedHmac(key)).first->second;
}

/// For a connection whose seal nobody holds: a code that nobody else can make.
const Key& Nobody()
{
    static const Key key = [] {
        Key random{};
        if (RAND_bytes(random.data(), int(random.size())) != 1)
            throw std::runtime_error("no random bytes");
        return random;
    }();
    return key;
}

} // namespace

Seal SealOf(std::string_view ticketKey)
{
    const auto ticket = std::as_bytes(std::span(ticketKey.data(), ticketKey.size()));
    const std::span key(reinterpret_cast<const unsigned char*>(ticket.data()), ticket.size());
    Seal seal{.key = Mac(key, "relay datagrams")};
    const Key tag = Mac(key, "relay connection");
    std::memcpy(&seal.tag, tag.data(), sizeof seal.tag);
    return seal;
}

std::string BindProof(const Seal& seal)
{
    const Key proof = Mac(seal.key, "relay bind");
    return {reinterpret_cast<const char*>(proof.data()), proof.size()};
}

bool IsBindProof(const Seal& seal, std::string_view proof)
{
    const std::string wanted = BindProof(seal);
    return proof.size() == wanted.size() && CRYPTO_memcmp(proof.data(), wanted.data(), wanted.size()) == 0;
}

SealHold::SealHold(const Seal& seal) : mTag(seal.tag)
{
    if (mTag == 0)
        return;
    const std::lock_guard lock(gSealsMutex);
    HeldSeal& held = gSeals[mTag];
    if (held.holds++ == 0)
        held.key = seal.key;
}

SealHold SealHold::Of(std::uint32_t tag)
{
    const std::lock_guard lock(gSealsMutex);
    SealHold hold;
    if (const auto found = gSeals.find(tag); found != gSeals.end()) {
        ++found->second.holds;
        hold.mTag = tag;
    }
    return hold;
}

SealHold& SealHold::operator=(SealHold&& other) noexcept
{
    if (this != &other) {
        SealHold released(std::move(*this));
        mTag = std::exchange(other.mTag, 0);
    }
    return *this;
}

SealHold::~SealHold()
{
    if (mTag == 0)
        return;
    const std::lock_guard lock(gSealsMutex);
    if (const auto found = gSeals.find(mTag); found != gSeals.end() && --found->second.holds == 0) {
        gSeals.erase(found);
        gReleases.fetch_add(1, std::memory_order_release);
    }
}

int ENET_CALLBACK HoldAcknowledgements(ENetHost* socket, ENetEvent* event)
{
    enet_uint32 waiting = ENET_SOCKET_WAIT_RECEIVE;
    if (event && enet_socket_wait(socket->socket, &waiting, 0) == 0 && waiting == ENET_SOCKET_WAIT_NONE) {
        // ENet reads the rest of the datagram and then, finding an event, returns it rather than sending.
        *event = {.type = ENET_EVENT_TYPE_RECEIVE};
    }
    return 0;
}

enet_uint32 ENET_CALLBACK SealDatagram(const ENetBuffer* buffers, std::size_t bufferCount)
{
    const std::span datagram(buffers, bufferCount);
    const std::uint32_t connectId = datagram.empty() ? 0 : ConnectIdIn(datagram.front());
    if (connectId == 0)
        return enet_crc32(buffers, bufferCount);
    const KeyedHmac* held = HeldMac(connectId);
    const Key code = held ? held->Code(datagram) : MacWith(Nobody(), [&](EVP_MAC_CTX& context) {
        return std::ranges::all_of(datagram, [&](const ENetBuffer& buffer) {
            return EVP_MAC_update(&context, static_cast<const unsigned char*>(buffer.data), buffer.dataLength) == 1;
        });
    });
    enet_uint32 check = 0;
    std::memcpy(&check, code.data(), sizeof check);
    return check;
}

} // namespace engine::relay_link

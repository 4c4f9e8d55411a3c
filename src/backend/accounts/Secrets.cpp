/*
 * Wraps libsodium for random tokens, token hashes and password hashes, and limits how much
 * password work may pile up. One mutex lets a single password hash run at a time; another guards
 * the counters of callers waiting or running. A caller takes a PasswordTurn first, hashes or
 * checks while holding it, and gives the place back by destroying it.
 */
#include "backend/accounts/Secrets.h"

#include <sodium.h>

#include <map>
#include <mutex>

namespace backend {
namespace {

void RequireSodium()
{
    // The static is initialised once, even with several threads. sodium_init returns 1 when the
    // library was ready already, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("cannot start libsodium");
}

std::string ToHex(std::span<const unsigned char> bytes)
{
    // sodium_bin2hex also writes a closing zero: two bytes need five characters, and pop_back
    // leaves the four digits.
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

/// A password hash takes 64 MB, so a crowd of sign-ins waits its turn.
std::mutex gPasswordWork;

// Both limits include the caller whose hash is running. With three places for each address, it
// takes at least three addresses to fill all eight.
constexpr std::size_t kMostWaitingForPasswords = 8;
constexpr std::size_t kMostWaitingPerAddress = 3;
std::mutex gPasswordQueue;
std::map<std::string, std::size_t> gWaitingByAddress;
std::size_t gWaiting = 0;

} // namespace

std::string RandomHex(std::size_t bytes)
{
    RequireSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return ToHex(random);
}

double RandomFraction()
{
    RequireSodium();
    // Scales a 32-bit number by 2 to the power of -32: 2147483648 gives 0.5, and the largest value
    // stays just below 1.
    return std::ldexp(randombytes_random(), -32);
}

// The hash has no key or salt, so the same token gives the same hash and can be found by it in a
// query.
std::string HashToken(std::string_view token)
{
    RequireSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return ToHex(hash);
}

std::string HashPassword(const std::string& password)
{
    RequireSodium();
    const std::lock_guard turn(gPasswordWork);
    // The result is text that includes the salt and the cost settings, which is all that
    // PasswordMatches needs besides the password.
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return hash;
}

bool PasswordMatches(const std::string& password, const std::string& hash)
{
    RequireSodium();
    const std::lock_guard turn(gPasswordWork);
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace backend

namespace backend {

std::optional<PasswordTurn> PasswordTurn::Take(const std::string& caller)
{
    const std::lock_guard lock(gPasswordQueue);
    std::size_t& fromThere = gWaitingByAddress[caller];
    if (gWaiting >= kMostWaitingForPasswords || fromThere >= kMostWaitingPerAddress) {
        // The lookup above made an entry for an unknown caller; it is removed so that refused
        // callers do not fill the map.
        if (fromThere == 0)
            gWaitingByAddress.erase(caller);
        return std::nullopt;
    }
    ++fromThere;
    ++gWaiting;
    return PasswordTurn(caller);
}

// The moved-from turn loses its caller, so the place is given back once. Take relies on this: its
// temporary is destroyed while the queue's mutex is still locked, and must return before locking
// it again.
PasswordTurn::PasswordTurn(PasswordTurn&& other) noexcept : mCaller(std::exchange(other.mCaller, std::nullopt)) {}

PasswordTurn::~PasswordTurn()
{
    if (!mCaller)
        return;
    const std::lock_guard lock(gPasswordQueue);
    --gWaiting;
    if (--gWaitingByAddress[*mCaller] == 0)
        gWaitingByAddress.erase(*mCaller);
}

} // namespace backend

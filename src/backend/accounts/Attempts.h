#pragma once

#include "backend/storage/Database.h"

#include <optional>
#include <string_view>

namespace backend {

/// How many attempts of one kind a key (an account, an address, both together) may make in a window of time.
struct Limit {
    std::string_view kind;
    std::int32_t most = 0;
    std::int64_t seconds = 0;
    /// Whether an attempt made while refused counts all the same, so that a sender who keeps trying stays refused.
    /// Only for keys that name the sender: a limit of what others may do to an account must end on time.
    bool countsRefused = false;
};

inline constexpr std::int64_t kLockSeconds = 15 * 60;

/// Password guesses at an account, each counted before the password is checked. A stranger's guesses lock the
/// account only for the address (or the device) that they came from, and an address only so many in all; the owner
/// elsewhere, or on a device that has signed in before, still gets in. The account's own count stops a stranger
/// who guesses from many addresses, and a device that has signed in before is not held to it.
inline constexpr Limit kGuessesPerAccountAndAddress{"guess-account-address", 10, kLockSeconds, true};
inline constexpr Limit kGuessesPerAccountAndDevice{"guess-account-device", 10, kLockSeconds, true};
inline constexpr Limit kGuessesPerAddress{"guess-address", 50, kLockSeconds, true};
inline constexpr Limit kGuessesPerAccount{"guess-account", 30, kLockSeconds};
/// New passwords from one address, each of which costs a hash.
inline constexpr Limit kRegistrationsPerAddress{"register-address", 20, kLockSeconds, true};
/// Password-reset mails: one to an account every few minutes whoever asks, so that a stranger delays the owner's
/// mail by no more than that, a few to it from one address an hour, and a few from one address an hour in all.
inline constexpr Limit kResetMailsPerAccount{"reset-account", 1, 5 * 60};
inline constexpr Limit kResetMailsPerAccountAndAddress{"reset-account-address", 3, 60 * 60};
inline constexpr Limit kResetMailsPerAddress{"reset-address", 10, 60 * 60, true};
/// Reset links from one address that lead nowhere.
inline constexpr Limit kDeadResetLinksPerAddress{"dead-reset-address", 20, kLockSeconds, true};

/// Counts one more attempt and returns its number, or nothing when the key has used up its window already. A
/// refused attempt is counted too where the limit says so, in place of the key's oldest.
std::optional<std::int64_t> Attempt(Transaction& db, const Limit& limit, const std::string& key);

/// Whether the key has used up its window, without counting anything.
bool IsSpent(Transaction& db, const Limit& limit, const std::string& key);

/// Seconds until the key may try again: when the oldest attempt of its window leaves it.
std::int64_t SecondsUntilRoom(Transaction& db, const Limit& limit, const std::string& key);

/// Starts the key's count anew, as a right password does for its account and address.
void ForgetAttempts(Transaction& db, const Limit& limit, const std::string& key);

/// Ends every lock on the account's passwords, as a new password that its owner chose does.
void ForgetGuessesAt(Transaction& db, std::int64_t lifeId);

/// Takes back one attempt that turned out right, or that was never made.
void ForgetAttempt(Transaction& db, std::int64_t attempt);

} // namespace backend

#pragma once

#include "backend/storage/Database.h"

#include <optional>
#include <string_view>

namespace backend {

/// How many attempts of one kind a key (an account, an address) may make in a window of time.
struct Limit {
    std::string_view kind;
    std::int32_t most = 0;
    std::int64_t seconds = 0;
};

/// Password guesses, each counted before the password is checked.
inline constexpr Limit kGuessesPerAccount{"guess-account", 10, 15 * 60};
inline constexpr Limit kGuessesPerAddress{"guess-address", 50, 15 * 60};
/// New passwords from one address, each of which costs a hash.
inline constexpr Limit kRegistrationsPerAddress{"register-address", 20, 15 * 60};
/// Password-reset mails to one account, and requests for them from one address.
inline constexpr Limit kResetMailsPerAccount{"reset-account", 3, 60 * 60};
inline constexpr Limit kResetRequestsPerAddress{"reset-address", 10, 60 * 60};
/// Reset links from one address that lead nowhere.
inline constexpr Limit kDeadResetLinksPerAddress{"dead-reset-address", 20, 15 * 60};

/// Counts one more attempt and returns its number, or nothing when the key has used up its window already; that
/// one is not counted.
std::optional<std::int64_t> Attempt(Transaction& db, const Limit& limit, const std::string& key);

/// Starts the key's count anew, as a right password does for its account.
void ForgetAttempts(Transaction& db, const Limit& limit, const std::string& key);

/// Takes back one attempt that turned out right.
void ForgetAttempt(Transaction& db, std::int64_t attempt);

} // namespace backend

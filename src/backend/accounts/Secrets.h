#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace backend {

/// Unguessable lower-case hexadecimal digits, two for each byte.
std::string RandomHex(std::size_t bytes);

/// An unguessable number in [0, 1).
double RandomFraction();

/// What is stored in place of a random token.
std::string HashToken(std::string_view token);

/// Both are slow on purpose: call them outside a transaction, and by way of TakePasswordTurn.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& hash);

/// Runs password work, which takes one hash at a time. A caller (an address) that has work waiting already, or that
/// finds the queue full, is turned away at once with false, so that a crowd of guesses is refused rather than
/// queued in front of everyone else, and no more than a few requests wait for a hash at any time.
bool TakePasswordTurn(const std::string& caller, const std::function<void()>& work);

} // namespace backend

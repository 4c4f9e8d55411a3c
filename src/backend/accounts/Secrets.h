#pragma once

#include <string>
#include <string_view>

namespace backend {

/// Unguessable lower-case hexadecimal digits, two for each byte.
std::string RandomHex(std::size_t bytes);

/// An unguessable number in [0, 1).
double RandomFraction();

/// What is stored in place of a random token.
std::string HashToken(std::string_view token);

/// Both are slow on purpose: call them outside a transaction.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& hash);

} // namespace backend

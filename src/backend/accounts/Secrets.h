#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend {

/// Unguessable lower-case hexadecimal digits, two for each byte.
std::string RandomHex(std::size_t bytes);

/// An unguessable number in [0, 1).
double RandomFraction();

/// What is stored in place of a random token.
std::string HashToken(std::string_view token);

/// Both are slow on purpose, and take one hash at a time: call them outside a transaction, in a PasswordTurn.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& hash);

/// A place in the short queue of password work. Each address may have a few checks waiting behind its running one,
/// and the whole queue holds a few more, so that a crowd of guesses from one address is turned away at once rather
/// than queued in front of everyone else, while a household signing in together waits its turn.
class PasswordTurn {
public:
    /// Nothing when the address's queue, or the whole queue, is full.
    static std::optional<PasswordTurn> Take(const std::string& caller);

    PasswordTurn(PasswordTurn&& other) noexcept;
    PasswordTurn& operator=(PasswordTurn&&) = delete;
    ~PasswordTurn();

private:
    explicit PasswordTurn(std::string caller) : mCaller(std::move(caller)) {}

    std::optional<std::string> mCaller;
};

} // namespace backend

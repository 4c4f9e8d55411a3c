/*
 * Checks the form of e-mail addresses and passwords, naming the offending field in the refusal.
 */
#include "backend/accounts/Credentials.h"

#include "backend/api/Refusal.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace backend {
namespace {

constexpr std::size_t kLongestEmail = 254;
constexpr std::size_t kShortestPassword = 4;
constexpr std::size_t kLongestPassword = 20;

} // namespace

void DemandValidEmail(const std::string& email)
{
    // The domain must end in a dot and at least two letters, so "@fair" alone is not enough.
    constexpr std::string_view kForm =
        R"([_A-Za-z0-9+\-]+(\.[_A-Za-z0-9\-]+)*@[A-Za-z0-9\-]+(\.[A-Za-z0-9]+)*\.[A-Za-z]{2,})";
    Demand(email.size() <= kLongestEmail && engine::MatchesPattern(email, kForm), "That is not an e-mail address.",
           "email");
}

void DemandValidPassword(const std::string& password)
{
    // The length is in UTF-16 units: an emoji that takes two of them reaches the limit of 20 after
    // ten.
    const std::size_t length = engine::Utf8::Utf16Length(password);
    Demand(length >= kShortestPassword && length <= kLongestPassword,
           fmt::format("A password has {} to {} characters.", kShortestPassword, kLongestPassword), "password");
}

} // namespace backend

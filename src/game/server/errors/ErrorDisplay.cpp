/*
 * Flattens an error request into one line of text for the log.
 */
#include "game/server/errors/ErrorDisplay.h"

namespace game {

std::string ErrorDisplay::LogTheError() const
{
    // Also stands in for the message when there is an error but its `hasMessage` is unset.
    const std::string missing = " was null";
    const auto& error = restResponseError;
    return fmt::format("**** Error results are..... type={}    header={}    msg={}    restcode={}    resterror={}",
                       NameOf(errorDisplayType), customErrorHeader, customErrorMessage,
                       error ? std::to_string(error->restResponseCode) : missing,
                       error && error->hasMessage ? error->defaultMessage : missing);
}

} // namespace game

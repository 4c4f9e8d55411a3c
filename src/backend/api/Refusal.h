#pragma once

#include "protocol/records/Errors.h"

#include <stdexcept>

namespace backend {

/// Thrown by an endpoint to answer with an error. Whatever it had changed is undone.
struct Refusal : std::runtime_error {
    /// The message reaches the player with 421 to 424 only.
    explicit Refusal(protocol::RestResponse aStatus, const std::string& message = {}, std::string aField = {})
        : std::runtime_error(message), status(aStatus), field(std::move(aField))
    {}

    protocol::RestResponse status;
    std::string field;
    /// For 421: the JSON of a record that corrects what the client believes.
    std::string correction;
};

/// Refuses with 422 and the message unless the condition holds.
inline void Demand(bool condition, const std::string& message, const std::string& field = {})
{
    if (!condition)
        throw Refusal(protocol::RestResponse::HTTP_VALIDATION_ERROR, message, field);
}

} // namespace backend

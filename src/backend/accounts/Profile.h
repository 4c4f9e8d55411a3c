#pragma once

#include "backend/api/Api.h"
#include "protocol/records/Player.h"

namespace backend {

/// What is sent only once has to ride on an answer that the game acts on.
enum class Deliver {
    Nothing,
    /// The requests to upload the log and to confirm pending purchases.
    Requests,
    RequestsAndNews,
};

protocol::PlayerResponse ProfileOf(Call& call, Deliver deliver = Deliver::Requests);

/// The nickname without blanks around it. Refuses with 424 one that no player may have.
std::string AcceptedNickname(const Rules& rules, const std::string& wanted, std::size_t shortest);

/// Nickname, feedback and remote logs.
void AddProfileEndpoints(Api& api);

} // namespace backend

#pragma once

#include "backend/api/Call.h"

namespace backend {

/// No mail leaves the machine: each is a file in the data folder's "outbox", holding a link that works once.
void SendVerificationMail(Call& call, const Player& player);
void SendPasswordResetMail(Call& call, const Player& player);

/// For when the address that they were sent to is no longer the player's.
void CancelMailLinks(Transaction& db, std::int64_t lifeId);

/// The pages that the links open, in the language that the browser asks for.
void AddMailLinkPages(HttpServer& server, Database& database, const Economy& economy);

} // namespace backend

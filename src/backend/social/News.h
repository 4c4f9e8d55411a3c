#pragma once

#include "backend/api/Api.h"

namespace backend {

void PublishNews(Transaction& db, const NewsItem& item);

/// Does nothing after the first time for a database.
void PublishOpeningNews(Database& database, const Economy& economy);

std::int32_t UnreadNewsCount(Call& call);

/// The critical items that the player has not been sent, oldest first. From here on they count as sent.
std::vector<protocol::NotificationNews> TakeCriticalNews(Call& call);

void AddNewsEndpoints(Api& api);

} // namespace backend

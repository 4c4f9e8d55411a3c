#pragma once

#include "backend/api/Api.h"

namespace backend {

/// True for a season that has started, ended or not, and whose premium the player lacks.
bool CanBuyPremium(Call& call, std::int32_t seasonNumber);
void GrantPremium(Transaction& db, std::int64_t lifeId, std::int32_t seasonNumber);

void AddSeasonPassEndpoints(Api& api);

} // namespace backend

#pragma once

#include "backend/api/Api.h"

namespace backend {

/// The coins that have accrued since the last collection.
std::int32_t IdleIncome(const Call& call);
std::int64_t IdleFullAt(const Call& call);

/// Nothing once the day's ads are used up.
std::int32_t NextAdAward(const Call& call);

/// Idle income and rewarded ads.
void AddFreeCoinEndpoints(Api& api);

} // namespace backend

#pragma once

#include "backend/api/Api.h"

namespace backend {

std::set<CosmeticId> CosmeticsOwnedBy(Transaction& db, std::int64_t lifeId);

std::vector<protocol::PlayerEmoteData> EmoteSlotsOf(Call& call);

/// Replaces the first slots with these.
void StoreEmoteSlots(Call& call, const std::vector<CosmeticId>& slots);

void AddCosmeticEndpoints(Api& api);

} // namespace backend

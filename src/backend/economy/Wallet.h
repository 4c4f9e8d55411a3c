#pragma once

#include "backend/api/Call.h"

namespace backend {

struct Cost {
    std::int64_t sc = 0;
    std::int64_t hc = 0;
    std::int64_t stars = 0;

    bool operator==(const Cost&) const = default;
};

/// Refuses with 422 unless the player was shown this very cost.
void DemandAgreed(const Cost& cost, const Cost& agreed);

bool CanAfford(const Player& player, const Cost& cost);

/// Takes the cost from the player, or refuses with 422 when it is not the agreed one or too high.
void Charge(Call& call, const Cost& cost, const Cost& agreed);

/// The caller stores the player, as a Call does for its own.
void Grant(Transaction& db, Player& player, const Reward& reward);

/// The index of one of the weights, drawn in proportion to them. At least one must be above 0.
std::size_t DrawByWeight(const std::vector<double>& weights);

} // namespace backend

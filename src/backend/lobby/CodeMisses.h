#pragma once

#include "backend/lobby/OnlineApi.h"

#include <map>

namespace backend {

/// Codes that named nothing, counted for each player and each address: each may miss a few times at once, and is
/// given one more miss every so many seconds. Not safe across threads; its owner locks.
class CodeMisses {
public:
    struct Allowance {
        double most = 0;
        double secondsPerMiss = 0;
    };

    CodeMisses(Allowance perPlayer, Allowance perAddress) : mPlayers{perPlayer}, mAddresses{perAddress} {}

    /// Whether the caller may name another code now, as neither it nor its address has used up its misses.
    bool MayTry(const OnlineCaller& caller, double now) const;
    void Count(const OnlineCaller& caller, double now);
    /// Forgets whoever has all their misses back, so that made-up players fill no table.
    void ForgetRecovered(double now);

private:
    struct Misses {
        double left = 0;
        double at = 0;
    };

    struct Table {
        Allowance allowance;
        std::map<std::string, Misses> byKey = {};

        double Left(const std::string& key, double now) const;
        void Count(const std::string& key, double now);
        void ForgetRecovered(double now);
    };

    Table mPlayers;
    Table mAddresses;
};

} // namespace backend

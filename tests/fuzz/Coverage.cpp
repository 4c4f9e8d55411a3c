// g++ calls a function in every basic block, where libFuzzer expects to find an array of counters.

#include <cstdint>

namespace {

constexpr std::uintptr_t kCounters = 1 << 18;
constexpr std::uintptr_t kShortestBlockBytes = 4;

[[gnu::used, gnu::section("__libfuzzer_extra_counters"), gnu::aligned(64)]] std::uint8_t gCounters[kCounters];

} // namespace

extern "C" {

[[gnu::no_sanitize_coverage, gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc()
{
    ++gCounters[reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) / kShortestBlockBytes % kCounters];
}

// libFuzzer learns nothing from comparisons of floats.
[[gnu::no_sanitize_coverage]] void __sanitizer_cov_trace_cmpf(float, float) {}
[[gnu::no_sanitize_coverage]] void __sanitizer_cov_trace_cmpd(double, double) {}
}

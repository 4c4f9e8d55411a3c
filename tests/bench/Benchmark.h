#pragma once

#include <chrono>
#include <map>
#include <string_view>

namespace tools {

using Benchmark = double (*)();

/// By the key that the figure is printed under.
inline std::map<std::string_view, Benchmark>& Benchmarks()
{
    static std::map<std::string_view, Benchmark> benchmarks;
    return benchmarks;
}

/// The milliseconds that one call takes, in the fastest of several batches: other work on the machine only adds time.
template <class F>
double MillisecondsEach(int callsInABatch, F&& call)
{
    constexpr int kBatches = 20;
    auto fastest = std::chrono::duration<double, std::milli>::max();
    for (int batch = 0; batch < kBatches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < callsInABatch; ++i)
            call();
        fastest = std::min<decltype(fastest)>(fastest, std::chrono::steady_clock::now() - start);
    }
    return fastest.count() / callsInABatch;
}

} // namespace tools

/// The key ends in the figure's unit: "idle_frame_ms".
#define REGISTER_BENCHMARK(key, function)                                                                              \
    [[maybe_unused]] static const bool kRegistered##function = ::tools::Benchmarks().emplace(key, &function).second;

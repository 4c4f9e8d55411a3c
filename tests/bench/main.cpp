/*
 * Runs the named benchmarks, or the whole table when no name is given, and prints a key and a
 * value per line. The exit code is 2 for an unknown name and 1 when a measurement throws.
 */
#include "bench/Benchmark.h"

#include <algorithm>
#include <exception>
#include <vector>

#include <fmt/core.h>

int main(int argc, char** argv)
{
    const auto& benchmarks = tools::Benchmarks();
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    // Names are checked before anything is measured, so a misspelt last key costs no benchmark
    // time.
    for (const std::string_view key : wanted) {
        if (key == "--help") {
            fmt::print("usage: tumblewick-bench [KEY...]\nPrints \"key value\" for the benchmarks named, or all:\n");
            for (const auto& benchmark : benchmarks)
                fmt::print("  {}\n", benchmark.first);
            return 0;
        }
        if (!benchmarks.contains(key)) {
            fmt::print(stderr, "error: there is no benchmark '{}'\n", key);
            return 2;
        }
    }
    try {
        // Walking the table rather than the arguments means that a key given twice is still
        // measured once.
        for (const auto& [key, measure] : benchmarks) {
            if (wanted.empty() || std::ranges::count(wanted, key) > 0)
                fmt::print("{} {:.4f}\n", key, measure());
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

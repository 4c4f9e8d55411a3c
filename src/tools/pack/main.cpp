/*
 * Turns the command line into options, runs the packer once, and maps the outcome to an exit code:
 * 0 when packed, 1 when the content has faults, 2 when an exception ends the run.
 */
#include "tools/pack/Packer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

constexpr double kBytesPerMegabyte = 1 << 20;

int Run(const tools::PackOptions& options)
{
    const tools::PackReport report = tools::Pack(options);
    for (const std::string& fault : report.faults.Lines())
        fmt::print(stderr, "{}\n", fault);
    if (report.faults.Any()) {
        fmt::print(stderr, "tumblewick-pack: nothing was packed; faults: {}\n", report.faults.Lines().size());
        return 1;
    }
    fmt::print("packed {} assets: {:.1f} MB built in, {:.1f} MB to download; files imported anew: {}, ignored: {}\n",
               report.assets, double(report.builtInBytes) / kBytesPerMegabyte,
               double(report.downloadableBytes) / kBytesPerMegabyte, report.imported, report.ignored);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    tools::PackOptions options;
    CLI::App app("Checks Tumblewick's content and compiles it into bundles.");
    app.add_option("sources", options.sources, "Folders of assets")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", options.output, "The folder for the bundles")->required();
    app.add_option("--cache", options.cache, "Keeps imported files; by default pack-cache beside the output")
        ->envname("TUMBLEWICK_PACK_CACHE");
    try {
        app.parse(argc, argv);
        // Has to follow the parse, as it builds on the output folder: `out/bundles` gives
        // `out/pack-cache`. `lexically_normal` folds the `..` without touching the disk, so the
        // output folder need not exist yet.
        if (options.cache.empty())
            options.cache = (options.output / ".." / "pack-cache").lexically_normal();
        return Run(options);
    } catch (const CLI::Success& help) {
        // A request for help is thrown too, and must be caught ahead of the general handler, which
        // would report it as a failure.
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumblewick-pack: {}\n", error.what());
        return 2;
    }
}

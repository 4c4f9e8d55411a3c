#include "backend/CommandLine.h"

#include "backend/Backend.h"
#include "backend/admin/OperatorCommands.h"
#include "backend/http/Connections.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace backend {
namespace {

/// Each connection holds a file. A login's soft limit is often 1024, far below what the backend promises, so it goes
/// up as far as the hard limit allows; the log says so if that is not far enough.
void RaiseOpenFilesLimit(std::ostream& errors)
{
    // The database, the logs, the outbox, the relay's sockets and the listening ones.
    constexpr rlim_t kBesideConnections = 256;
    const rlim_t wanted = ConnectionLimits{}.total + kBesideConnections;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= wanted)
        return;
    const rlim_t had = limit.rlim_cur;
    limit.rlim_cur = std::min(wanted, limit.rlim_max);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
        limit.rlim_cur = had;
    if (limit.rlim_cur < wanted)
        errors << "tumblewick-backend: " << limit.rlim_cur << " open files are allowed, fewer than the " << wanted
               << " that " << ConnectionLimits{}.total
               << " connections need: raise the hard limit (ulimit -Hn) to serve them all" << std::endl;
}

void Serve(const BackendOptions& options, std::ostream& out, std::ostream& errors)
{
    RaiseOpenFilesLimit(errors);
    // Blocked before any thread exists, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Backend backend(options);
    out << "listening on " << backend.Url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

int Run(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors)
{
    BackendOptions options = BackendOptions::Defaults();
    CLI::App program("Tumblewick's servers, all in one process.", "tumblewick-backend");
    program.fallthrough();
    program.add_option("--data", options.data, "The folder for the database, the mail outbox and the logs");
    program.add_option("--port", options.port, "The port to listen on; 0 picks a free one")
        ->check(CLI::Range(0, 65'535));
    program.add_option("--host", options.host, "The address to listen on; 0.0.0.0 lets other machines in");
    program.add_option("--assets", options.assets, "The folder that holds economy, catalogues and web")
        ->check(CLI::ExistingDirectory);
    program.add_option("--content", options.content, "The packer's output");
    program
        .add_option("--connections-per-address", options.connectionsPerAddress,
                    "How many connections one address may hold open at once")
        ->check(CLI::PositiveNumber);
    CLI::Option* key =
        program.add_option("--key", options.key, "The certificate's private key (PEM)")->check(CLI::ExistingFile);
    program.add_option("--certificate", options.certificate, "Serve TLS with this certificate (PEM)")
        ->check(CLI::ExistingFile)
        ->needs(key);

    program.add_flag("--fast-games", options.fastGames,
                     "The players run faster than real time, as scripted ones do: a match may end as it starts");

    CLI::App* admin =
        program.add_subcommand("admin", "The operator's commands. They act at once, also on a running backend");
    OperatorCommands commands(*admin, options, out);

    try {
        std::ranges::reverse(arguments);
        program.parse(std::move(arguments));
    } catch (const CLI::CallForHelp& help) {
        return program.exit(help, out);
    }
    if (!admin->parsed())
        Serve(options, out, errors);
    return 0;
}

} // namespace

int RunCommandLine(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors)
{
    // The database, the logs and the outbox's live links are for the backend's user alone.
    umask(S_IRWXG | S_IRWXO);
    try {
        return Run(std::move(arguments), out, errors);
    } catch (const std::exception& error) {
        errors << "tumblewick-backend: " << error.what() << std::endl;
        return 1;
    }
}

} // namespace backend

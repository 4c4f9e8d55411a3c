#pragma once

#include "backend/Backend.h"
#include "backend/accounts/Player.h"
#include "backend/storage/Database.h"

#include <functional>
#include <iosfwd>

namespace CLI {
class App;
}

namespace backend {

/// The commands below "tumblewick-backend admin". They work on the database file, never through the network, and each
/// runs when the command line that names it has been parsed.
class OperatorCommands {
public:
    OperatorCommands(CLI::App& admin, const BackendOptions& options, std::ostream& out);

private:
    /// A command whose action runs in a transaction of its own.
    CLI::App& Add(const std::string& name, const std::string& help, std::function<void(Transaction&)> action);
    /// One whose first argument names players, each of whom is stored after the action.
    CLI::App& AddForPlayers(const std::string& name, const std::string& help,
                            std::function<void(Transaction&, Player&)> action);

    /// Somewhere for an argument to be parsed into that lasts as long as the commands do.
    template <class T>
    T& Argument()
    {
        return *std::static_pointer_cast<T>(mArguments.emplace_back(std::make_shared<T>()));
    }

    void AddPlayerCommands();
    void AddPlayerSettings();
    void AddMessageCommands();
    void AddManifestCommands();
    void AddTuningCommands();
    void AddRehearsalCommands();

    CLI::App& mAdmin;
    const BackendOptions& mOptions;
    std::ostream& mOut;
    std::vector<std::shared_ptr<void>> mArguments;
};

} // namespace backend

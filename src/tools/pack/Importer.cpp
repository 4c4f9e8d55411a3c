/*
 * Holds the registry that maps file endings to importers, and gives importers two helpers: running
 * an outside program and keeping scratch files. RunProgram sends the program's output to files in
 * a ScratchFolder, reads them back after it ends, and lets the folder vanish with the scope.
 */
#include "tools/pack/Importer.h"

#include "engine/core/Files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tools {
namespace {

std::map<std::string, std::unique_ptr<Importer>>& Importers()
{
    // Made on first use, because importers register from static initialisers in other source
    // files, whose order is not fixed.
    static std::map<std::string, std::unique_ptr<Importer>> importers;
    return importers;
}

} // namespace

bool Importer::Register(std::string ending, std::unique_ptr<Importer> importer)
{
    // False when the ending is taken; the importer registered first stays.
    return Importers().emplace(std::move(ending), std::move(importer)).second;
}

Importer::Match Importer::For(std::string_view fileName)
{
    Match best;
    for (const auto& [ending, importer] : Importers()) {
        // With ".yaml" and ".sound.yaml" registered, "door.sound.yaml" goes to the second, 11
        // characters against 5. Without a match the importer stays null.
        if (fileName.ends_with(ending) && ending.size() > best.ending.size())
            best = {importer.get(), ending};
    }
    return best;
}

std::string RunProgram(const std::vector<std::string>& arguments)
{
    const ScratchFolder scratch;
    const std::filesystem::path output = scratch.Path() / "output";
    const std::filesystem::path complaints = scratch.Path() / "complaints";
    std::vector<char*> words;
    for (const std::string& argument : arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    // The argument list must end with a null pointer.
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, complaints.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments.at(0).c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself and does not report through errno.
    if (failure != 0)
        throw engine::DataError(
            fmt::format("{} cannot be run: {}", arguments[0], std::generic_category().message(failure)));

    int status = 0;
    // Any status but 0 is a failure, whether the program exited with a code or was ended by a
    // signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw engine::DataError(fmt::format("{} failed: {}", arguments[0], engine::ReadFile(complaints).value_or("")));
    return engine::ReadFile(output).value_or("");
}

ScratchFolder::ScratchFolder()
{
    std::string name = (std::filesystem::temp_directory_path() / "tumblewick-pack-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the name holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw engine::DataError(fmt::format("the folder {} cannot be made", name));
    mPath = name;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code error;
    std::filesystem::remove_all(mPath, error);
}

} // namespace tools

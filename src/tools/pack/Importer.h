#pragma once

#include "engine/core/Value.h"

#include <memory>

namespace tools {

struct SourceFile {
    /// Its path under the source folder without its endings: "art/icons/coin".
    std::string key;
    /// Its name in messages: "assets/art/icons/coin.svg".
    std::string file;
    std::filesystem::path path;
    std::string bytes;

    engine::Value Yaml() const { return engine::Value::ParseYaml(bytes, file); }
};

/// What the game later finds as an `AssetData`.
struct ImportedAsset {
    std::string key;
    /// A class that says `REGISTER_ASSET`.
    std::string type;
    engine::Value document;
    std::string payload;
};

/// Turns one kind of source file into assets. Files are imported on many threads at once.
class Importer {
public:
    virtual ~Importer() = default;

    /// Throws `DataError` to refuse the file. The packer puts the file's name before a message that lacks it.
    virtual std::vector<ImportedAsset> Import(const SourceFile& source) const = 0;
    /// Results are cached by the source's name and bytes and by this number: raise it when the output changes.
    virtual int Version() const { return 1; }
    /// Other files that the result depends on, which need not exist.
    virtual std::vector<std::filesystem::path> AlsoReads(const SourceFile&) const { return {}; }

    static bool Register(std::string ending, std::unique_ptr<Importer> importer);

    struct Match {
        const Importer* importer = nullptr;
        std::string_view ending;
    };
    /// The importer with the longest ending that the name has.
    static Match For(std::string_view fileName);
};

/// Runs a program without a shell, and gives its standard output. Throws `DataError`, with what the program said, when
/// it is missing or fails.
std::string RunProgram(const std::vector<std::string>& arguments);

/// A fresh folder for an importer's intermediate files, removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

} // namespace tools

/// Gives the files with that ending (".svg", ".sound.yaml") to the class.
#define REGISTER_IMPORTER(Class, ending)                                                                               \
    [[maybe_unused]] static const bool kRegistered##Class =                                                            \
        ::tools::Importer::Register(ending, std::make_unique<Class>());

#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace backend {

struct BackendOptions {
    std::filesystem::path data;
    /// Holds "economy", "catalogues" and "web", as both the sources and the packer's output do.
    std::filesystem::path assets;
    /// The packer's output.
    std::filesystem::path content;
    std::string host = "127.0.0.1";
    int port = 0;
    std::filesystem::path certificate;
    std::filesystem::path key;
    /// The games that report here run faster than real time, as scripted players do, so that a match may end as soon
    /// as it starts.
    bool fastGames = false;

    std::filesystem::path DatabaseFile() const { return data / "tumblewick.sqlite"; }
    std::filesystem::path UploadsFolder() const { return data / "uploads"; }

    /// The folders of an ordinary checkout, and the port that the settings name.
    static BackendOptions Defaults();
};

/// All the game's servers behind one address. They serve from construction to destruction.
class Backend {
public:
    explicit Backend(const BackendOptions& options);
    ~Backend();

    /// Such as "http://127.0.0.1:8470".
    const std::string& Url() const { return mUrl; }

private:
    struct Services;

    std::unique_ptr<Services> mServices;
    std::string mUrl;
};

} // namespace backend

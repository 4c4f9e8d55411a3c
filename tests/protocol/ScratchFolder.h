#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// An empty folder that lasts as long as this object.
struct ScratchFolder {
    ScratchFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "tumblewick-test-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class World;

/// Opens addresses in the desktop's browser or mail program. Under a script it only notes them.
class LinkOpener final : public Tracked {
public:
    explicit LinkOpener(World& world) : mWorld(world) {}
    ~LinkOpener() override;
    static LinkOpener& Get();

    /// Only "http", "https" and "mailto" are: anything else could start a program or open a file.
    static bool IsAllowed(std::string_view address);
    /// Logs why, and gives false, when it cannot.
    bool Open(const std::string& address);
    /// Oldest first.
    const std::vector<std::string>& Opened() const { return mOpened; }

private:
    bool StartBrowser(std::string address);
    void ReapBrowsers();

    World& mWorld;
    std::vector<std::string> mOpened;
    std::vector<int> mBrowsers;
};

} // namespace engine

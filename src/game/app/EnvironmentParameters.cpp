/*
 * Turns a server choice into the base address of its game server or of its web pages, put together
 * from the current `Settings` and a fixed folder.
 */
#include "game/app/EnvironmentParameters.h"

#include "protocol/Settings.h"

namespace game {
namespace {

constexpr const char* kProductionPath = "CorvaneGameServerProd/";
constexpr const char* kDevelopmentPath = "CorvaneGameServerDev/";
constexpr const char* kTermsPath = "tw/tos/";

} // namespace

std::string EnvironmentParameters::GetAPIServerByPointer(EnvServerPointers pointer)
{
    const Settings& settings = Settings::Current();
    switch (pointer) {
    case EnvServerPointers::TEST:
        return settings.Address(settings.servers.test);
    case EnvServerPointers::Quorvel:
        return settings.Address(settings.servers.developerA) + kProductionPath;
    case EnvServerPointers::Brennoc:
        return settings.Address(settings.servers.developerB) + kProductionPath;
    case EnvServerPointers::Pyrtle:
        return settings.Address(settings.servers.developerC) + kProductionPath;
    case EnvServerPointers::PROD:
        // The root is handed out as it stands, with no folder appended, so the setting itself has
        // to bring the closing slash.
        return settings.servers.root;
    default:
        // Reached by DEV and also by a number that names no server, such as 5, which `ParseServer`
        // in the start-up code casts unchecked.
        return settings.Address(settings.servers.development) + kDevelopmentPath;
    }
}

std::string EnvironmentParameters::GetWebServerByPointer(EnvServerPointers pointer)
{
    switch (pointer) {
    case EnvServerPointers::TEST:
    case EnvServerPointers::PROD:
        return Settings::Current().Address(kTermsPath);
    case EnvServerPointers::Quorvel:
    case EnvServerPointers::Brennoc:
    case EnvServerPointers::Pyrtle:
        // These three servers use one address for both purposes.
        return GetAPIServerByPointer(pointer);
    default:
        return Settings::Current().Address(kProductionPath);
    }
}

const std::string& EnvironmentParameters::perforceBranch()
{
    return Settings::Current().buildEnvironment;
}

} // namespace game

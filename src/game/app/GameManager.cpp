/*
 * Brings the root manager up and takes it down, and sets the logging and the frame rate. OnCreate
 * keeps a fixed order: logging starts before the first trace is written, and the pause and focus
 * events are subscribed to last, after the other managers are set up. An unregistered instance
 * does none of this, so OnDestroy makes the same check before it disposes of the logger.
 */
#include "game/app/GameManager.h"

#include "engine/core/TextFormat.h"
#include "engine/device/Application.h"
#include "engine/device/Display.h"
#include "engine/scene/ComponentType.h"
#include "game/app/BF_Logger.h"
#include "game/app/PrefManager.h"
#include "game/server/tasks/TaskManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

constexpr int kLowestPacedRate = 30;
constexpr int kHighestFrameRate = 40;
constexpr int kPlatformFrameRate = -1;

} // namespace

REGISTER_COMPONENT(GameManager)

void GameManager::OnCreate()
{
    BFManager::OnCreate();
    if (!IsRegistered())
        return;

    backgroundDate = Time::Local();
    authMgr = &AuthManager::getAuthInstance();
    initializeLogging();
    authMgr->LogSavedLoginFault();
    BF_Logger::LogAppTrace("GameManager:OnCreate| Creating the game manager");
    loadSubManagers();
    NavigationManager::Initialize(this);
    setUpScreen();
    TaskManager::Init();
    Application::Get().OnPause.Add(this, &GameManager::OnApplicationPause);
    Application::Get().OnFocus.Add(this, &GameManager::OnApplicationFocus);
}

void GameManager::OnDestroy()
{
    if (IsRegistered())
        BF_Logger::Dispose();
    BFManager::OnDestroy();
}

void GameManager::initializeLogging()
{
    // Both switches are read from the current player's entries. With no saved choice, the console
    // log is on unless this is a production build.
    const LoggingArgs args{
        BF_Logger::LOGGING_LEVEL,
        Application::Get().DataFolder() / "logs",
        PrefManager::GetBool(PrefManager::pref_toogleConsoleLogging, !EnvironmentParameters::IsProductionBuild()),
        PrefManager::GetBool(PrefManager::pref_toggleRemoteLogging),
    };
    BF_Logger::InitializeLogging(args, this);

    // A state left in the preferences is logged once and then cleared, so the next start does not
    // report it again.
    if (const std::string state = PrefManager::GetLastKnownState(); !state.empty()) {
        BF_Logger::LogAppTrace("GameManager:LastKnownState| {} -Force Quit or Crash possible", state);
        PrefManager::SetLastKnownState({});
    }
    BF_Logger::LogAppTrace("GameManager:initializeLogging| Logging Initialized. Console {}, Remote {} ",
                           ToText(args.ConsoleLoggingEnabled), ToText(args.RemoteLoggingEnabled));
}

void GameManager::setUpScreen()
{
    Display::Get().KeepAwake(true);
    const int refreshRate = Display::Get().RefreshRate();
    // A 60 Hz display gives min(60, 40) = 40 and a 30 Hz one gives 30; a rate of 24 is below 30
    // and passes -1 instead.
    Application::Get().SetTargetFrameRate(refreshRate < kLowestPacedRate ? kPlatformFrameRate
                                                                         : std::min(refreshRate, kHighestFrameRate));
}

std::string GameManager::ActiveFolder() const
{
    const ActiveFolderVersion* folder = FolderContainer ? FolderContainer->GetCorrectFolder() : nullptr;
    return folder ? folder->activeFolder : "";
}

} // namespace game

/*
 * Gives the test driver commands for accounts and match reports. A command that calls the server
 * builds an `AwaitedCall`, which waits for the `GameManager`, lends its callbacks to the request
 * and runs frames until the HTTP client is idle; `Finish` then throws the stored failure or lets
 * the command go on. Requests to the online services come back as tasks and go through `Awaited`
 * instead. The two saved-login commands only read or write the stored login and wait for nothing.
 */
#include "engine/net/HttpClient.h"
#include "engine/net/online/OnlineServices.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

using tools::Arguments;
using tools::Driver;

constexpr double kPatienceSeconds = 60;

/// One server call that a command waits for.
class AwaitedCall final : public Tracked {
public:
    explicit AwaitedCall(Driver& driver) : mDriver(driver)
    {
        // The commands reach the server through the running game, so this object has to be made
        // before the request is sent.
        if (!mDriver.RunUntil([] { return GameManager::Instance() != nullptr; }, kPatienceSeconds))
            throw std::runtime_error("there is no session");
    }

    template <class... Answer>
    Callback<const Answer&...> Success()
    {
        // Success is recorded by emptying the failure text; the answer itself is dropped.
        return {this, [this](const Answer&...) { mFailure.clear(); }};
    }
    OnRequestErrorValidation Failure()
    {
        return {this, [this](const RestResponseError& error) { mFailure = error.PrintError(); }};
    }

    void AwaitAnswers()
    {
        // Idle means that the client has no request in flight at all, so another one under way
        // prolongs the wait.
        mDriver.RunUntil([this] { return mDriver.GetWorld().Get<HttpClient>().InFlight() == 0; }, kPatienceSeconds);
    }

    /// Throws the call's error.
    Value Finish()
    {
        AwaitAnswers();
        if (!mFailure.empty())
            throw std::runtime_error(mFailure);
        return {};
    }

private:
    Driver& mDriver;
    // Starts as a failure, so that a request which ends or times out without either callback still
    // makes `Finish` throw.
    std::string mFailure = "neither callback was called";
};

template <class T>
T Awaited(Driver& driver, const Task<T>& task)
{
    // Unlike in `AwaitAnswers`, a timeout throws at once, because there is no result to return.
    if (!driver.RunUntil([&] { return task.IsDone(); }, kPatienceSeconds))
        throw std::runtime_error("the online services did not answer");
    return task.Result();
}

/// A lobby of one whose match has begun, as a host's game opens and starts it, so that the server pays a report.
std::string StartAlone(Driver& driver)
{
    Awaited(driver, ZRNetworkSceneManager::Authenticate());
    OnlineServices& services = OnlineServices::Get();
    const Lobby lobby = Awaited(driver, services.Send(CreateLobbyRequest{"n", 1, false, {}}));
    // The lobby has to exist first: its id addresses this update, and later the report and the
    // deletion.
    Awaited(driver, services.Send(UpdateLobbyRequest{lobby.id, {}, {{"s", {"1"}}}}));
    return lobby.id;
}

AuthManager& Auth()
{
    return AuthManager::getAuthInstance();
}

Value Guest(Driver& driver, Arguments& arguments)
{
    AwaitedCall call(driver);
    Auth().registerAsGuest(call.Success<PlayerLoginResponse>(), call.Failure(), arguments.Word());
    return call.Finish();
}

Value Register(Driver& driver, Arguments& arguments)
{
    AwaitedCall call(driver);
    // Read in a statement of its own because C++ leaves the order of evaluating a call's arguments
    // open; two `Word()` calls there could swap the e-mail and the password.
    const std::string email = arguments.Word();
    Auth().nativeRegisterUser(call.Success<PlayerLoginResponse>(), call.Failure(), {}, email, arguments.Word());
    return call.Finish();
}

Value LogIn(Driver& driver, Arguments& arguments)
{
    AwaitedCall call(driver);
    const std::string email = arguments.Word();
    Auth().nativeLoginUser(call.Success<PlayerLoginResponse>(), call.Failure(), email, arguments.Word());
    return call.Finish();
}

Value ChangePassword(Driver& driver, Arguments& arguments)
{
    AwaitedCall call(driver);
    // Read ahead of the call for the same reason as in `Register`: otherwise the current and the
    // new password could change places.
    const std::string current = arguments.Word();
    Auth().nativeChangePassword(call.Success<PlayerChangePasswordResponse>(), call.Failure(), current,
                                arguments.Word());
    return call.Finish();
}

Value Launch(Driver& driver, Arguments&)
{
    AwaitedCall call(driver);
    // The profile is installed before the call is marked as done, so once `Finish` has returned,
    // the manager has already handled the data that is read from it below.
    const auto install = [done = call.Success<>()](const PlayerLoginResponse& answer) {
        GameManager::Instance()->HandlePlayerResponse(answer.playerResponse);
        done();
    };
    Auth().initialPlayerGet({&call, install}, call.Failure());
    call.Finish();
    return ToValue(GameManager::Instance()->playerProfile);
}

Value LogOut(Driver& driver, Arguments&)
{
    AwaitedCall call(driver);
    Auth().authManagerLogout(true);
    // Signing out takes no callbacks, so the failure text is never emptied and `Finish` would
    // throw here even after a success.
    call.AwaitAnswers();
    return {};
}

Value DeleteAccount(Driver& driver, Arguments&)
{
    AwaitedCall call(driver);
    GameManager::Instance()->restLibrary.DeleteAccount(call.Success<>(), call.Failure(), {});
    return call.Finish();
}

Value ReportMatch(Driver& driver, Arguments& arguments)
{
    const RestLibrary rest;
    AwaitedCall start(driver);
    rest.PlayStart(start.Success<PlayerResponse>(), start.Failure());
    start.Finish();

    // A second object is needed: the success of the first has emptied its failure text, which
    // would hide a report that is never answered.
    AwaitedCall report(driver);
    const int placement = int(arguments.Number());
    const int goldEggs = int(arguments.Number());
    const std::string lobbyId = StartAlone(driver);
    rest.PlayReport(report.Success<ReportResponse>(), report.Failure(),
                    {.score = 1000, .placement = placement, .lobbyId = lobbyId, .goldEggsDestroyed = goldEggs});
    Value answer = report.Finish();
    // A host keeps only a few lobbies at once, as its game leaves each when its match is over.
    Awaited(driver, OnlineServices::Get().Send(DeleteLobbyRequest{lobbyId}));
    return answer;
}

Value SavedLogin(Driver&, Arguments&)
{
    return ToValue(AuthManager::currentPlayerAuth());
}

/// As an older or damaged copy of the game might have left it; it is read at the next start.
Value SaveLogin(Driver&, Arguments& arguments)
{
    PrefManager::SetDeviceString(PrefManager::pref_playerAuth, arguments.Rest());
    return {};
}

const tools::CommandSet kCommands{
    {"guest", "NICKNAME: registers a guest", &Guest},
    {"register", "EMAIL PASSWORD: registers an e-mail account", &Register},
    {"login", "EMAIL PASSWORD: signs in", &LogIn},
    {"change-password", "CURRENT NEW: changes the password", &ChangePassword},
    {"launch", "makes the launch call, installs the profile and gives it", &Launch},
    {"logout", "signs out", &LogOut},
    {"delete-account", "deletes the account on the server", &DeleteAccount},
    {"report-match", "PLACE GOLD_EGGS: starts a lobby of one and tells the server of its match, without playing it",
     &ReportMatch},
    {"saved-login", "gives the saved login", &SavedLogin},
    {"save-login", "JSON: stores that text as the saved login", &SaveLogin},
};

} // namespace
} // namespace game

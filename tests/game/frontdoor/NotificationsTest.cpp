#include "engine/core/Scheduler.h"
#include "engine/core/Sequence.h"
#include "game/app/GameManager.h"
#include "game/frontdoor/notifications/OSNotificationManager.h"
#include "game/server/SessionTest.h"
#include "game/server/account/AuthManager.h"

namespace game {
namespace {

class Notifications : public SessionTest {};

TEST_F(Notifications, AnAnswerThatFindsTheManagerGoneIsNoError)
{
    const Ref<OSNotificationManager> manager =
        Spawn("OSNotificationManager: {}")->GetComponent<OSNotificationManager>();
    Serve("secure/user/sns/preferences/reset", OSNotificationSubscriptions{true});
    ServeRaw("secure/user/sns/register", 200);
    SignIn();
    // As a session reset does, while the new player's subscriptions are on their way.
    Destroy(manager->Object());
    Step();

    const auto requests = Exchange();
    EXPECT_EQ(std::ranges::count(requests, "secure/user/sns/preferences/reset", &Request::path), 1);
    const std::string log = LogText();
    EXPECT_NE(log.find("Success Callback target does not exist"), std::string::npos);
    EXPECT_EQ(log.find("|FATAL|"), std::string::npos) << log;
}

TEST_F(Notifications, ARegistrationAnsweredInTheFrameOfAResetSendsNothing)
{
    const Ref<OSNotificationManager> manager =
        Spawn("OSNotificationManager: {}")->GetComponent<OSNotificationManager>();
    Serve("secure/user/sns/preferences/reset", OSNotificationSubscriptions{true});
    ServeRaw("secure/user/sns/register", 200);
    // Started before the sign-in, it runs in the next frame ahead of the device's registration, and there resets the
    // session as a restart does: the login goes at once, and the managers at the end of the frame.
    Sequence reset = [](Ref<GameManager> ending, Ref<OSNotificationManager> notifications) -> Sequence {
        co_await NextFrame();
        ending->authMgr = nullptr;
        Destroy(notifications->Object());
    }(session, manager);
    const SequenceHandle resetting = std::move(reset).Start(session.Get());
    SignIn();
    Step();
    session->authMgr = &AuthManager::getAuthInstance();

    const auto requests = Exchange();
    EXPECT_FALSE(manager);
    EXPECT_EQ(std::ranges::count(requests, "secure/user/sns/register", &Request::path), 0);
    const std::string log = LogText();
    EXPECT_EQ(log.find("|FATAL|"), std::string::npos) << log;
}

} // namespace
} // namespace game

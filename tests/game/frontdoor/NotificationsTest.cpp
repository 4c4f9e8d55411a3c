/*
 * Destroys the notification manager while an answer to it is still on its way, and checks that the
 * late callback is logged without a fatal error.
 */
#include "game/frontdoor/notifications/OSNotificationManager.h"
#include "game/server/SessionTest.h"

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
    // Shows that the request did go out, so the missing target in the log belongs to a real answer
    // and not to a call that was never made.
    EXPECT_EQ(std::ranges::count(requests, "secure/user/sns/preferences/reset", &Request::path), 1);
    const std::string log = LogText();
    EXPECT_NE(log.find("Success Callback target does not exist"), std::string::npos);
    EXPECT_EQ(log.find("|FATAL|"), std::string::npos) << log;
}

} // namespace
} // namespace game

/*
 * Checks the choice of an error screen and the minutes shown for maintenance. Requests with
 * missing details or an unknown type must still name a screen.
 */
#include "game/content/errors/ErrorSceneController.h"
#include "game/content/errors/ServerErrorScreens.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ErrorScreens, OddRequestsStillGetAScreen)
{
    using Type = BFM_Enums::ErrorDisplayType;
    RestResponseError serverFault;
    serverFault.restResponseCode = 500;

    EXPECT_EQ(ErrorScreenName(ErrorDisplay(Type::RestError, serverFault)), "GenericFatalError");
    EXPECT_EQ(ErrorScreenName(ErrorDisplay(Type::RestError)), "GenericFatalError");
    EXPECT_EQ(ErrorScreenName(ErrorDisplay(Type(42))), "GenericFatalError");
    EXPECT_EQ(ErrorScreenName(ErrorDisplay(Type::NotConnectedError)), "TestError");
}

TEST(ErrorScreens, MaintenanceMinutesRoundHalvesToEven)
{
    // Halves go to the even minute: 150 s (2.5) gives 2 and 210 s (3.5) gives 4. Below a minute
    // this does not hold: 2 s and 30 s give 1, and 1 s gives 0.
    const struct {
        double seconds;
        int minutes;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {30, 1}, {90, 2}, {150, 2}, {210, 4}, {9000, 150}};
    for (const auto& c : cases)
        EXPECT_EQ(MaintenanceMinutes(TimeSpan::FromSeconds(c.seconds)), c.minutes) << c.seconds;
}

} // namespace
} // namespace game

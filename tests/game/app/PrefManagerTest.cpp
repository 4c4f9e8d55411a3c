/*
 * Checks how preferences are kept: apart for each player, shared for the device, and unreadable on
 * disk except for the last known state. SignIn changes the player whose keys are used, so the same
 * name leads to another value after it. Reads are given a default that differs from the stored
 * value, which shows whether the value was found.
 */
#include "game/app/PrefManager.h"
#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "game/server/account/AuthManager.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class PrefManagerTest : public WorldTest {
protected:
    static void SignIn(const std::string& playerId)
    {
        AuthManager::getAuthInstance().debugTestPlayer(PlayerAuth{playerId, 1, "token"});
    }
};

TEST_F(PrefManagerTest, EachPlayerHasTheirOwnValuesAndAllShareTheDevices)
{
    // While nobody is signed in, a player's values go under the device's key.
    EXPECT_EQ(PrefManager::GetPlayerSpecificKey("a"), PrefManager::GetDeviceSpecificKey("a"));
    SignIn("aaaaaaaaaaaaaaaaaaaaaaaa");
    PrefManager::SetBool("flag", false);
    PrefManager::SetString("text", "mine", true);
    PrefManager::SetDeviceLong("long", 5);

    SignIn("bbbbbbbbbbbbbbbbbbbbbbbb");
    EXPECT_TRUE(PrefManager::GetBool("flag", true));
    EXPECT_EQ(PrefManager::GetString("text", true, "default"), "default");
    EXPECT_EQ(PrefManager::GetDeviceLong("long"), 5);

    SignIn("aaaaaaaaaaaaaaaaaaaaaaaa");
    EXPECT_FALSE(PrefManager::GetBool("flag", true));
    EXPECT_EQ(PrefManager::GetString("text", true), "mine");
}

TEST_F(PrefManagerTest, LongsAndEmptyTextsRoundTrip)
{
    SignIn("aaaaaaaaaaaaaaaaaaaaaaaa");
    using Limits = std::numeric_limits<std::int64_t>;
    // The extremes would be lost if a value passed through a double or 32 bits on its way.
    for (const std::int64_t value : {Limits::min(), std::int64_t(-1), std::int64_t(0), Limits::max()}) {
        PrefManager::SetLong("long", value);
        EXPECT_EQ(PrefManager::GetLong("long", 7), value);
    }
    PrefManager::SetString("text", "", true);
    // The flag decides how a stored empty text is read: with true it counts as missing and gives
    // the default, with false it is returned as it is.
    EXPECT_EQ(PrefManager::GetString("text", true, "default"), "default");
    EXPECT_EQ(PrefManager::GetString("text", false, "default"), "");
}

TEST_F(PrefManagerTest, OnlyTheBreadcrumbIsReadableOnDisk)
{
    PrefManager::SetDeviceString("SecretName", "SecretValue");
    PrefManager::SetLastKnownState("In the shop");
    const std::string file = ReadFileOrThrow(Application::Get().DataFolder() / "preferences.json");
    // Covers the name as well as the value, since both contain the word.
    EXPECT_THAT(file, Not(HasSubstr("Secret")));
    EXPECT_THAT(file, HasSubstr(R"("lastKnownState":"In the shop")"));
}

TEST_F(PrefManagerTest, ADamagedValueReadsAsTheDefault)
{
    // The first cannot be decoded at all. The second is well-formed Base64 for three bytes, but
    // they do not make a valid stored value.
    for (const char* damage : {"not Base64!", "AAAA"}) {
        Preferences::Get().SetString(*PrefManager::GetDeviceSpecificKey("a"), damage);
        EXPECT_EQ(PrefManager::GetDeviceString("a", "default"), "default");
        EXPECT_EQ(PrefManager::GetDeviceLong("a", 7), 7);
    }
    // Stored properly, but the text is not a number, so reading it as one gives the default too.
    PrefManager::SetDeviceString("a", "twelve");
    EXPECT_EQ(PrefManager::GetDeviceLong("a", 7), 7);
}

TEST_F(PrefManagerTest, AnIdThatIsNoKeyDoesNotMakeAllNamesOne)
{
    // Too short to serve as a key. If names then all led to one entry, "b" would read the 1 stored
    // under "a".
    SignIn("short");
    PrefManager::SetInt("a", 1);
    EXPECT_EQ(PrefManager::GetInt("b", 7), 7);
}

} // namespace
} // namespace game

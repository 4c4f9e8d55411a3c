/*
 * Checks how dates in JSON answers are read and written, and how the settings file is validated
 * and its addresses resolved. The faults are made by editing a copy of the real default file in a
 * scratch folder.
 */
#include "protocol/Records.h"

#include "engine/core/Files.h"
#include "protocol/ScratchFolder.h"
#include "protocol/Settings.h"

#include <gtest/gtest.h>

namespace protocol {
namespace {

TEST(Records, AnswerDatesAreUnixSecondsWithNullAsTheEpoch)
{
    // 86400 seconds are one day, hence the second of January.
    EXPECT_EQ(engine::FromJson<SaleBundle>(R"({"end_time":86400})").end_time, engine::DateTime::FromParts(1970, 1, 2));
    EXPECT_EQ(engine::FromJson<SaleBundle>(R"({"end_time":null})").end_time, engine::DateTime::UnixEpoch());
    // A field that is absent is not the same as null: the date stays at 0 ticks, and such a date
    // is left out when written.
    EXPECT_EQ(engine::FromJson<SaleBundle>("{}").end_time.ticks, 0);
    // The number fits in 64 bits but is too far off for a date, so it is refused and does not wrap
    // around.
    EXPECT_FALSE(engine::TryFromJson<SaleBundle>(R"({"end_time":9000000000000000000})"));
    EXPECT_FALSE(engine::ToValue(SaleBundle{}).Find("end_time"));
}

TEST(Settings, AnotherServerTakesTheRelativeAddressesWithIt)
{
    // This is a copy, so UseServer does not change the shared settings. An address that is already
    // complete stays as it is, and a server without a scheme is refused.
    Settings settings = Settings::Current();
    settings.UseServer("https://fair.example:99");
    EXPECT_EQ(settings.Address(settings.servers.search), "https://fair.example:99/search/2013-01-01/");
    EXPECT_EQ(settings.Address("http://other.example/"), "http://other.example/");
    EXPECT_THROW(settings.UseServer("fair.example"), std::runtime_error);
}

TEST(Settings, AFaultyFileIsRefused)
{
    const ScratchFolder folder;
    const std::pair<std::string, std::string> faults[] = {
        {"initVector: ", "initVector: x"}, {"appVersion: \"", "appVersion: \"1."}, {"debugPassword", "debugPasword"}};
    for (const auto& [good, bad] : faults) {
        std::string text = engine::ReadFile(Settings::DefaultFile()).value();
        // Changes the first match only. Were the text not in the default file, replace would throw
        // std::out_of_range, which is no runtime_error, so the test would fail instead of passing
        // unnoticed.
        text.replace(text.find(good), good.size(), bad);
        ASSERT_TRUE(engine::WriteFileAtomically(folder.path / "settings.yaml", text));
        EXPECT_THROW(Settings::Load(folder.path / "settings.yaml"), std::runtime_error) << bad;
    }
}

} // namespace
} // namespace protocol

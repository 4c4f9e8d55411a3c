/*
 * Checks the records that travel between players: their exact bytes, how names and coordinates are
 * shortened to fit, and how places and powerups are worked out from lists. The checks need no
 * world or session, since they call the records and functions directly.
 */
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/online/records/ScoreItem.h"
#include "game/online/records/ShortVector3.h"
#include "game/online/services/PowerupChances.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::string Hex(const std::string& bytes)
{
    // As unsigned char, the bytes format as numbers from 0 to 255, two digits each with nothing
    // between.
    return fmt::format("{:02x}", fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

TEST(WireRecords, KeepTheirByteLayouts)
{
    const NetworkPlayerInfo bot{0x7FFFFF01, 2, 3, 4, "Al", 5, 6, 7, 8, true, "", -1};
    // Numbers go lowest byte first: the client id 7fffff01 fills eight bytes from 01 up. Each text
    // has a four-byte length before it, and the life id -1 is eight ff bytes.
    EXPECT_EQ(Hex(ToWire(bot)), "01ffff7f00000000" + std::string("020304") + "02000000416c" + "05060708" + "01" +
                                    "00000000" + "ffffffffffffffff");
    EXPECT_EQ(FromWire<NetworkPlayerInfo>(ToWire(bot)), bot);
    EXPECT_EQ(bot.ToString(), "[mClientId:2147483393 | mPlayerNumber:2 | mSkin:3 | mOutfit:4 | mName:Al | mBanner:5 | "
                              "mPortal:7 | mBlaster:8 | mTitle:6 | mIsBot:True | mServicesPlayerId: | mLifeId:-1]");

    const Present<std::vector<ScoreItem>> scores{{{3, 0x1234, 5}}};
    EXPECT_EQ(Hex(ToWire(scores)), "01" + std::string("01000000") + "03341205ff");
    // Coordinates are sent in hundredths: -1 becomes -100, or 9cff, and 2.56 becomes 256, or 0001.
    // The leading 01 comes from Present.
    EXPECT_EQ(Hex(ToWire(Present(ShortVector3({1, -1, 2.56f})))), "01" + std::string("6400") + "9cff" + "0001");
}

TEST(WireRecords, ANameIsCutAtAWholeCharacter)
{
    const std::string x27(27, 'x');
    // The limit is 29 bytes, not characters. After 27 letters the two-byte é just fits, while the
    // three-byte あ would end at 30 and is dropped whole.
    const std::pair<std::string, std::string> cases[] = {
        {x27 + "ab", x27 + "ab"}, {x27 + "abc", x27 + "ab"}, {x27 + "é", x27 + "é"}, {x27 + "あ", x27}, {"", ""},
    };
    for (const auto& [name, kept] : cases)
        EXPECT_EQ(FixedText(name).Text(), kept);
}

TEST(ShortVector3, RoundsHalvesToEvenInSinglePrecisionAndLimits)
{
    // 0.025 is 2.5 steps and goes to the even 2, while 0.035 is 3.5 and goes to 4. 400 would be
    // 40000 steps, so it stops at 32767.
    const std::pair<float, int> cases[] = {
        {1.234f, 123}, {0.025f, 2}, {-0.015f, -2}, {0.035f, 4}, {400, 32767}, {-400, -32768}, {NAN, 0},
    };
    for (const auto& [coordinate, steps] : cases)
        EXPECT_EQ(ShortVector3::FloatToShort(coordinate), steps) << coordinate;

    const ShortVector3 sent({1.234f, 400, -0.015f});
    // The sender keeps the exact vector; only the trip over the wire rounds and limits it.
    EXPECT_EQ(sent.Vector3(), Vec3(1.234f, 400, -0.015f));
    EXPECT_EQ(FromWire<ShortVector3>(ToWire(sent)).Vector3(), Vec3(1.23f, 327.67f, -0.02f));
}

TEST(ScoreItem, TiesShareAPlaceAndTheNextIsSkipped)
{
    const std::vector<ScoreItem> scores{{4, 0}, {1, 7}, {3, 10}, {2, 10}};
    // Seats 2 and 3 share place 1, so seat 1 comes third. Seat 5 has no score and gets 255.
    const std::pair<int, int> placeOfSeat[] = {{1, 3}, {2, 1}, {3, 1}, {4, 4}, {5, 255}};
    for (const auto& [seat, place] : placeOfSeat)
        EXPECT_EQ(ScoreItem::GetMyPlacement(scores, seat), place);
    EXPECT_EQ(ScoreItem::GetScoresInPlayerNumberOrder(scores), (std::vector<std::uint16_t>{7, 10, 10, 0}));
}

TEST(PowerupChances, AreDrawnByWeight)
{
    using enum BFM_Enums::Powerup;
    // The fraction is taken of the total weight. Of 4, 0.25 gives 1, still within the first
    // weight, and 0.26 gives 1.04, past it. With no weight at all the first entry is drawn, and an
    // empty list gives Magnet.
    const struct {
        std::vector<PowerupChance> chances;
        float fraction;
        BFM_Enums::Powerup drawn;
    } cases[] = {
        {{{SlimeScreen, 1}, {IonCannon, 3}}, 0.25f, SlimeScreen},
        {{{SlimeScreen, 1}, {IonCannon, 3}}, 0.26f, IonCannon},
        {{{SlimeScreen, 1}, {IonCannon, 3}}, 1, IonCannon},
        {{{WeaponUzi, 0}, {IonCannon, 0}}, 0.9f, WeaponUzi},
        {{}, 0.5f, Magnet},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PickPowerup(c.chances, c.fraction), c.drawn);
}

} // namespace
} // namespace game

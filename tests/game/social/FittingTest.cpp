/*
 * Checks the order in which a wardrobe lists cosmetics, the emote slots that an equip request
 * fills, and whether a fitting differs from the player's saved state in a way worth sending. All
 * of it works on plain records, without a world or a server. Lists and fittings hold pointers to
 * the cosmetics, which therefore have to outlive them.
 */
#include "game/social/customize/Fitting.h"
#include "game/content/catalogues/Cosmetic.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using CosmeticRarity = BFM_Enums::CosmeticRarity;
using CosmeticType = BFM_Enums::CosmeticType;
using ::testing::ElementsAre;

Cosmetic Item(int bitPos, CosmeticRarity rarity, bool owned, bool disabled = false)
{
    return {.BitPos = bitPos, .Rarity = rarity, .Owned = owned, .Disabled = disabled};
}

TEST(Wardrobe, OwnedItemsComeFirstAndDisabledOnesNotAtAll)
{
    const Cosmetic common = Item(0, CosmeticRarity::Common, true);
    const Cosmetic locked = Item(1, CosmeticRarity::Legendary, false);
    const Cosmetic epic = Item(2, CosmeticRarity::Epic, true);
    const Cosmetic disabled = Item(3, CosmeticRarity::Epic, true, true);
    const std::vector<const Cosmetic*> all{&disabled, &common, &epic, &locked};
    // Without the flag, epic comes before common although it stands later in the input, and the
    // locked item is last despite being legendary. With the flag, the result follows BitPos 0, 1,
    // 2, and ownership no longer matters.
    EXPECT_THAT(WardrobeOrder(all, false), ElementsAre(&epic, &common, &locked));
    EXPECT_THAT(WardrobeOrder(all, true), ElementsAre(&common, &locked, &epic));
}

TEST(EquipNow, AnEmoteTakesTheSlotAfterTheLastFilledOne)
{
    // A slot with -1 is empty. After 5 and 7 the emote 20 goes to index 2, with all four slots
    // filled it replaces the last one, and without any slots the request gets a single new one.
    const struct {
        std::vector<int> slots, sent;
    } cases[] = {
        {{5, 7, -1, -1}, {5, 7, 20, -1}},
        {{5, 7, 9, 11}, {5, 7, 9, 20}},
        {{-1, -1, -1, -1}, {-1, 20, -1, -1}},
        {{}, {20}},
    };
    for (const auto& c : cases) {
        std::vector<PlayerEmoteData> slots;
        for (const int bitPos : c.slots)
            slots.push_back({CosmeticType::Emoji, bitPos});
        const ClothingRequest request = EquipRequest(slots, {CosmeticType::Emote, 20});
        std::vector<int> sent;
        for (const CosmeticReqestItem& slot : request.emotes)
            sent.push_back(slot.bitPos);
        EXPECT_EQ(sent, c.sent);
        EXPECT_TRUE(request.cosmetics.empty());
    }
}

TEST(Wardrobe, OnlyOwnedChangesAreWorthSaving)
{
    const PlayerResponse player{.emotes = {{CosmeticType::Emoji, 3}, {CosmeticType::Emoji, -1}}, .banner = 2};
    const Cosmetic locked = Item(1, CosmeticRarity::Rare, false);
    const Cosmetic owned = Item(2, CosmeticRarity::Rare, true);

    Fitting fitting{.mSelectedEmotes = player.emotes};
    // These three selections give nothing to save: the skin is not owned, the banner has the
    // BitPos 2 that the player already wears, and emotes are saved from mSelectedEmotes, not from
    // this selection.
    fitting.Selected(CosmeticType::Skin) = &locked;
    fitting.Selected(CosmeticType::Banner) = &owned;
    fitting.Selected(CosmeticType::Emote) = &owned;
    EXPECT_FALSE(fitting.HasSavableChanges(player));

    fitting.Selected(CosmeticType::Outfit) = &owned;
    EXPECT_TRUE(fitting.HasSavableChanges(player));
    // The request carries the owned banner along although it is unchanged, and leaves out the
    // locked skin. The emote slots go with it in full, the empty one as -1.
    EXPECT_EQ(ToJson(fitting.ToRequest(player)),
              R"({"cosmetics":[{"cosmeticType":1,"bitPos":2},{"cosmeticType":3,"bitPos":2}],)"
              R"("emotes":[{"cosmeticType":2,"bitPos":3},{"cosmeticType":2,"bitPos":-1}]})");

    fitting.Selected(CosmeticType::Outfit) = nullptr;
    // The bitPos is still 3, so the other type alone is enough to make the slot a change.
    fitting.mSelectedEmotes[0].cosmeticType = CosmeticType::Emote;
    EXPECT_TRUE(fitting.HasSavableChanges(player));
}

} // namespace
} // namespace game

#include "game/store/packs/PackRules.h"

#include "support/WorldTest.h"

namespace game {
namespace {

using PackRules = WorldTest;

TEST_F(PackRules, ChancesAreSharedAmongWhatIsNotOwnedAndABadSlotShowsNothing)
{
    const PackDetail pack{.items = {{.owned = true, .slot = 1}, {.slot = 2}, {.slot = 3}, {.slot = 0}, {.slot = 4}}};
    std::vector<std::string> texts;
    for (const PackItem& item : pack.items)
        texts.push_back(ChanceText(pack, item, {0.5, 0.3, 0.2}));
    EXPECT_EQ(texts, (std::vector<std::string>{"", "60.00%", "40.00%", "", ""}));
}

TEST_F(PackRules, AWonEmoteTakesTheSlotAfterTheLastFilledOne)
{
    constexpr auto kEmote = BFM_Enums::CosmeticType::Emote;
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{3, 7, -1, -1}, {3, 7, 9, -1}}, {{1, 2, 3}, {1, 2, 9}}, {{-1, -1, -1}, {-1, 9, -1}}, {{}, {9}}};
    for (const auto& [before, after] : cases) {
        std::vector<PlayerEmoteData> slots;
        for (const int bitPos : before)
            slots.push_back({kEmote, bitPos});
        std::vector<int> sent;
        for (const CosmeticReqestItem& slot : MakeEquipRequest({kEmote, 9}, slots).emotes)
            sent.push_back(slot.bitPos);
        EXPECT_EQ(sent, after);
    }
}

} // namespace
} // namespace game

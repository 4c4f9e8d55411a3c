/*
 * Checks the chance text of pack items that are owned, not owned or given a slot out of range.
 */
#include "game/store/packs/PackRules.h"

#include "support/WorldTest.h"

namespace game {
namespace {

using PackRules = WorldTest;

TEST_F(PackRules, ChancesAreSharedAmongWhatIsNotOwnedAndABadSlotShowsNothing)
{
    // With slot 1 owned, 0.3 and 0.2 are divided by their sum of 0.5. Slots count from 1, so 0 and
    // 4 lie outside the three chances.
    const PackDetail pack{.items = {{.owned = true, .slot = 1}, {.slot = 2}, {.slot = 3}, {.slot = 0}, {.slot = 4}}};
    std::vector<std::string> texts;
    for (const PackItem& item : pack.items)
        texts.push_back(ChanceText(pack, item, {0.5, 0.3, 0.2}));
    EXPECT_EQ(texts, (std::vector<std::string>{"", "60.00%", "40.00%", "", ""}));
}

} // namespace
} // namespace game

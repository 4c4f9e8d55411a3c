// The backend checks a claim against the very maps that the player sees, so the packer writes their links out for it.

#include "engine/content/ContentRule.h"
#include "game/content/catalogues/SeasonPassDatabaseSO.h"
#include "game/social/season/SeasonPassLayoutController.h"

namespace game {
namespace {

std::string ExportSeasonLayouts(AssetLibrary& library)
{
    std::string yaml;
    for (const SeasonPassLayout& layout : library.Load<SeasonPassDatabaseSO>(SeasonPassDatabaseSO::kKey)->Layouts) {
        yaml += fmt::format("{}:\n", layout.ID);
        for (const auto& spot : library.LoadTemplate(layout.Prefab)->GetComponentsInChildren<SeasonPassLayoutItem>()) {
            std::vector<int> linked;
            for (const Ref<SeasonPassLayoutItem>& other : spot->LinkedItems)
                linked.push_back(other->TierNumber);
            yaml += fmt::format("  {}: [{}]\n", spot->TierNumber, fmt::join(linked, ", "));
        }
    }
    return yaml;
}

const bool kRegistered =
    RegisterContentExport({SeasonPassDatabaseSO::kKey, "economy/season_layouts.yaml", ExportSeasonLayouts});

} // namespace
} // namespace game

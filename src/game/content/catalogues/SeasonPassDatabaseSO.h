#pragma once

#include "game/Prelude.h"

namespace game {

struct SeasonPassLayout {
    /// As the server names it in a season.
    int ID = 0;
    /// The tier map of the season-pass screen.
    AssetKey Prefab;
};
BOOST_DESCRIBE_STRUCT(SeasonPassLayout, (), (ID, Prefab))

struct SeasonPassDatabaseSO {
    static constexpr const char* kKey = "catalogues/season_pass";

    std::vector<SeasonPassLayout> Layouts;

    const SeasonPassLayout* GetLayoutByID(int aID) const;
};
BOOST_DESCRIBE_STRUCT(SeasonPassDatabaseSO, (), (Layouts))

} // namespace game

#pragma once

#include "game/Prelude.h"

namespace game {

struct GameLevel {
    AssetKey Scene;
    /// Its picture in the level reveal.
    AssetKey Image;
    /// May be empty.
    AssetKey LevelIntro;
    /// The playlist clip that starts after the intro.
    SongName Music;
    /// Only active levels are drawn for matches.
    bool Active = false;
    std::uint8_t ID = 0;
};
BOOST_DESCRIBE_STRUCT(GameLevel, (), (Scene, Image, LevelIntro, Music, Active, ID))

/// The debug settings with which a match replaces every level that is looked up.
class LevelOverrides {
public:
    /// Indices into `GameLevels`, tried in this order; one that is out of range replaces nothing.
    virtual int ReportLevelIndex() const = 0;
    virtual int ForcedLevelIndex() const = 0;

    /// The match controller, while there is one.
    static inline Ref<LevelOverrides> current;

protected:
    ~LevelOverrides() = default;
};

struct GameLevelDatabaseSO {
    static constexpr const char* kKey = "catalogues/levels";

    std::vector<GameLevel> GameLevels;

    /// The first level with that id, or null, unless `LevelOverrides` names another.
    const GameLevel* GetLevelByID(int aID) const;
    /// Throws `DataError` when there is no such level.
    const AssetKey& GetLevelSceneByID(int aID) const;
    static std::string TextKeyOf(int aID) { return fmt::format("Level{}", aID); }
    static std::string GetLevelTitleByID(int aID);
};
BOOST_DESCRIBE_STRUCT(GameLevelDatabaseSO, (), (GameLevels))

} // namespace game

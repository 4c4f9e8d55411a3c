#pragma once

#include "game/Prelude.h"

namespace game {

class Player;
class PlayerAI;

/// Also the index into the bot catalogue's presets.
enum class AIPresetLvls { Poor, Fair, Good, Excellent, Terminator };
BOOST_DESCRIBE_ENUM(AIPresetLvls, Poor, Fair, Good, Excellent, Terminator)

struct AILevelChances {
    AIPresetLvls AILvl = AIPresetLvls::Poor;
    float chance = 0;
};
BOOST_DESCRIBE_STRUCT(AILevelChances, (), (AILvl, chance))

/// Decides how well the bots play: it deals their presets, and reins in or spurs on those that stray from the field.
class BotGPT final : public Component {
public:
    static inline Ref<BotGPT> Instance;

    std::vector<AILevelChances> AILvlChance;
    /// For every bot with `ForceDefault`, and when the draw finds nothing.
    AIPresetLvls DefaultPreset = AIPresetLvls::Good;
    bool ForceDefault = false;
    /// Freezes all bots.
    bool BlockAIActions = true;
    /// Bots play every seat.
    bool AI_vs_AI = false;

    bool IsAdaptive = false;
    /// The margin of the adaptive rules, in percent of all points scored.
    int AAI_LeadTrigger = 5;
    float AAI_IntervalCheck = 5;
    /// Whether a bot that falls behind is made stronger.
    bool AAI_ACDC = true;

    /// Report mode: the level at index `LvlToRun` is played `RptIterations` times, and each result is written down.
    bool GenerateReport = false;
    int LvlToRun = -1;
    int RptIterations = 5;

    /// The preset of a new bot. Returns its level.
    int GetAISettingsForPlayer(float& speed, float& accuracy, float& salt) const;
    AIPresetLvls GetRandomAILvl() const;

    void InitAdaptiveAI(const std::vector<Ref<Player>>& aPlayers);
    void SetAIMinMaxROF();
    void AdaptiveAI();
    /// Both take a place in the list given to `InitAdaptiveAI`, and return that bot's preset level.
    int IncAISettingsForBot(int listPosition, const std::string& label);
    int DecAISettingsForBot(int listPosition, const std::string& label);

    /// Appends a line to "BotAIRpt.txt" in the data folder.
    void SaveLvlRunData(const std::string& line) const { WriteString(line); }
    /// Logs the data folder's "test.txt".
    void ReadString() const;

private:
    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    bool IsBot(int listPosition) const;
    PlayerAI& AimingOf(int listPosition) const;
    void Rank(float total);
    void LogRanking(float total) const;
    void WriteString(const std::string& line) const;

    /// The bounds of a bot's decisions a second.
    float MinROF = 0;
    float MaxROF = 0;
    float intervalCntr = 0;
    std::vector<Ref<Player>> aiPlayers;
    /// Each seat's percent of all points, by list position; and the list positions, best first.
    std::vector<int> scrPrcnt;
    std::vector<int> scrPlrDx;
};
BOOST_DESCRIBE_STRUCT(BotGPT, (Component),
                      (AILvlChance, DefaultPreset, ForceDefault, BlockAIActions, AI_vs_AI, IsAdaptive, AAI_LeadTrigger,
                       AAI_IntervalCheck, AAI_ACDC, GenerateReport, LvlToRun, RptIterations))

} // namespace game

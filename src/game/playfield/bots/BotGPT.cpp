/*
 * Deals difficulty presets to bots and, when adaptive, adjusts the bots to the score.
 * `InitAdaptiveAI` has to come first: it supplies the players, sizes the ranking vectors and sets
 * the rate bounds. `OnUpdate` then counts down during a game and calls `AdaptiveAI`, which ranks
 * the players by their share of the points, slows a bot that leads by too much and strengthens the
 * lowest bot when it trails too far. The report functions stand apart and use text files in the
 * data folder.
 */
#include "game/playfield/bots/BotGPT.h"

#include "engine/core/Files.h"
#include "engine/device/Application.h"
#include "game/app/BF_Logger.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/PlayManager.h"
#include "game/playfield/bots/PlayerAI.h"
#include "game/playfield/seats/Player.h"

#include <fstream>
#include <numeric>

namespace game {

REGISTER_COMPONENT(BotGPT)

namespace {

constexpr float kSlowestRate = 0.5f;
constexpr float kFastestRate = 4.5f;
constexpr float kSmallestError = 1;
constexpr float kLargestError = 2;

/// A step towards a bound that stops there, but never leads back from beyond it: a bot that was already past the
/// bound stays as it was.
float StepUpTo(float value, float factor, float bound)
{
    // With factor 1.25 and bound 4.5, a value of 4 grows to 5 and is cut to 4.5, while a value of
    // 5 is kept, because the cut result would be lower.
    return std::max(value, std::min(value * factor, bound));
}

float StepDownTo(float value, float factor, float bound)
{
    return std::min(value, std::max(value * factor, bound));
}

/// What the log calls each list position.
constexpr std::array plrClr{"Grn", "Org", "Pur", "Pnk"};

} // namespace

int BotGPT::GetAISettingsForPlayer(float& speed, float& accuracy, float& salt) const
{
    const AIPresetLvls level = ForceDefault ? DefaultPreset : GetRandomAILvl();
    const AISettings& preset = BF_AssetServer::Instance()->BotDatabase->GetAIPresetByIndex(int(level));
    BF_Logger::LogDebug("AI Preset: {} Speed: {} <<<<<<<<<<", ToValue(level).AsText(), preset.RateOfFire);
    speed = preset.RateOfFire;
    accuracy = preset.Accuracy;
    salt = preset.Salt;
    return int(level);
}

AIPresetLvls BotGPT::GetRandomAILvl() const
{
    float total = 0;
    for (const AILevelChances& choice : AILvlChance)
        total += choice.chance;
    // The chances are relative weights and need no fixed sum. With weights 1, 3 and 4 the roll
    // lies between 0 and 8; a roll of 3.5 drops to 2.5, then to -0.5, which picks the second
    // entry.
    float roll = Random::Shared().Range(0.0f, total);
    for (const AILevelChances& choice : AILvlChance) {
        roll -= choice.chance;
        if (roll <= 0)
            return choice.AILvl;
    }
    // Reached when the list is empty, or when rounding leaves a small remainder after the last
    // subtraction.
    return DefaultPreset;
}

void BotGPT::InitAdaptiveAI(const std::vector<Ref<Player>>& aPlayers)
{
    aiPlayers = aPlayers;
    // `Rank` indexes all three vectors by list position, so they must have the same length.
    scrPrcnt.assign(aiPlayers.size(), 0);
    scrPlrDx.assign(aiPlayers.size(), 0);
    SetAIMinMaxROF();
    intervalCntr = AAI_IntervalCheck;
}

void BotGPT::SetAIMinMaxROF()
{
    MinROF = kSlowestRate;
    MaxROF = kFastestRate;
    BF_Logger::LogDebug("MinROF: {} MaxROF: {}", MinROF, MaxROF);
}

void BotGPT::OnUpdate()
{
    if (!IsAdaptive || !PlayManager::Instance || !PlayManager::Instance->IsGameInProgress())
        return;
    intervalCntr -= Time::Delta();
    if (intervalCntr > 0)
        return;
    intervalCntr = AAI_IntervalCheck;
    AdaptiveAI();
}

void BotGPT::AdaptiveAI()
{
    if (!IsAdaptive)
        return;
    float total = 0;
    for (const Ref<Player>& player : aiPlayers)
        total += float(player->mScore);
    // Before the first point there is nothing to compare, and `Rank` would divide by zero. Past
    // this check the list has at least one player, so `front()` exists.
    if (total <= 0)
        return;
    Rank(total);
    LogRanking(total);

    const auto isBot = [this](int listPosition) { return IsBot(listPosition); };
    const int leader = scrPlrDx.front();
    if (IsBot(leader)) {
        const auto human = std::ranges::find_if_not(scrPlrDx, isBot);
        // This leaves the whole method, so with bots in every seat the rule for falling behind is
        // not applied either.
        if (human == scrPlrDx.end())
            return;
        // With a margin of 5 and the best human at 34%, a bot is slowed from 40% on, but not at
        // 39%.
        if (scrPrcnt[leader] > scrPrcnt[*human] + AAI_LeadTrigger)
            DecAISettingsForBot(leader, fmt::format("{} Racing Ahead ", plrClr.at(leader)));
    }

    // Searching from the back finds the lowest-ranked bot. It must trail by more than twice the
    // margin: with 5 and a leader at 40%, it has to be below 30%.
    const auto last = std::find_if(scrPlrDx.rbegin(), scrPlrDx.rend(), isBot);
    if (AAI_ACDC && last != scrPlrDx.rend() && scrPrcnt[leader] > scrPrcnt[*last] + 2 * AAI_LeadTrigger)
        IncAISettingsForBot(*last, fmt::format("{} Falling Behind ", plrClr.at(*last)));
}

void BotGPT::Rank(float total)
{
    std::iota(scrPlrDx.begin(), scrPlrDx.end(), 0);
    // The share is cut to a whole percent, so one point of three counts as 33 and the shares may
    // not add up to 100.
    for (const int position : scrPlrDx)
        scrPrcnt[position] = int(float(aiPlayers[position]->mScore) / total * 100);
    const auto share = [this](int position) { return scrPrcnt[position]; };
    // A selection sort: each pass swaps the greatest remaining share to the front. Shares of 20,
    // 50 and 30 turn the order 0, 1, 2 into 1, 0, 2 and then 1, 2, 0.
    for (auto place = scrPlrDx.begin(); place != scrPlrDx.end(); ++place)
        std::iter_swap(place, std::ranges::max_element(place, scrPlrDx.end(), {}, share));
}

void BotGPT::LogRanking(float total) const
{
    std::string line;
    // `plrClr` has four names, and `at` throws for any list position above 3.
    for (const int seat : scrPlrDx)
        line += fmt::format("{} Pts: {} ({}%) | ", plrClr.at(seat), aiPlayers[seat]->mScore, scrPrcnt[seat]);
    BF_Logger::LogDebug("* * * * * PSTSORT: TotalPts: {}", total);
    BF_Logger::LogDebug(line);
}

PlayerAI& BotGPT::AimingOf(int listPosition) const
{
    return *aiPlayers.at(listPosition)->mPlayerAI;
}

// Humans need a `PlayerAI` as well, since a negative setting there is what marks them as not being
// bots.
bool BotGPT::IsBot(int listPosition) const
{
    return AimingOf(listPosition).AI_Setting >= 0;
}

int BotGPT::IncAISettingsForBot(int listPosition, const std::string& label)
{
    PlayerAI& bot = AimingOf(listPosition);
    const float before = std::exchange(bot.AI_Speed, StepUpTo(bot.AI_Speed, 1.25f, MaxROF));
    // Accuracy is a size of error here, so a stronger bot gets a smaller number.
    bot.AI_Accuracy = StepDownTo(bot.AI_Accuracy, 0.85f, kSmallestError);
    if (!label.empty())
        BF_Logger::LogDebug("{}INC ROF: {} to {}", label, before, bot.AI_Speed);
    return bot.AI_Setting;
}

int BotGPT::DecAISettingsForBot(int listPosition, const std::string& label)
{
    PlayerAI& bot = AimingOf(listPosition);
    const float before = std::exchange(bot.AI_Speed, StepDownTo(bot.AI_Speed, 0.8f, MinROF));
    // The rate factors 1.25 and 0.8 undo each other, but these do not: between the bounds, an
    // error of 1.6 goes to 1.36 when strengthened and to 1.7 when weakened again.
    bot.AI_Accuracy = StepUpTo(bot.AI_Accuracy, 1.25f, kLargestError);
    if (!label.empty())
        BF_Logger::LogDebug("{}DEC ROF: {} to {}", label, before, bot.AI_Speed);
    return bot.AI_Setting;
}

void BotGPT::WriteString(const std::string& line) const
{
    const std::filesystem::path file = Application::Get().DataFolder() / "BotAIRpt.txt";
    std::ofstream report(file, std::ios::app);
    // `std::endl` flushes, so a failed write shows in the stream's state before the test below, as
    // does a failed opening.
    report << line << std::endl;
    if (!report) {
        BF_Logger::LogError("BotGPT:WriteString| Unable to write to {}", file.string());
    } else if (RptIterations == 1) {
        constexpr std::string_view kRule = "* * * * * * * * * * * * * * * * * * * * * * * * *";
        BF_Logger::LogInfoMessage(kRule);
        BF_Logger::LogInfoMessage("    Results saved to: {}", file.string());
        BF_Logger::LogInfoMessage(kRule);
    }
}

void BotGPT::ReadString() const
{
    const std::filesystem::path file = Application::Get().DataFolder() / "test.txt";
    if (const std::optional<std::string> text = ReadFile(file))
        BF_Logger::LogInfoMessage(*text);
    else
        BF_Logger::LogWarning("BotGPT:ReadString| Unable to read {}", file.string());
}

} // namespace game

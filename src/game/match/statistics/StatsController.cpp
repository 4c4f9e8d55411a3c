/*
 * Keeps a table of counters per seat in the current World. StartGame creates the zeroed rows, and
 * the other calls reach them through FindCounter, whose null result turns a write into nothing and
 * a read into 0.
 */
#include "game/match/statistics/StatsController.h"

#include "game/online/session/ZRNetworkSceneManager.h"

namespace game {
namespace {

struct StatTable final : Tracked {
    explicit StatTable(World&) {}

    std::vector<std::array<std::int64_t, StatsController::kStatCount>> mStats;
};

std::int64_t* FindCounter(BFM_Enums::Stat stat, std::uint8_t seat)
{
    auto& seats = World::Current().Get<StatTable>().mStats;
    // Seats count from 1, rows from 0. The pointer is good only until StartGame refills the table,
    // so callers use it at once.
    return IsSeatNumber(seat) && !seats.empty() ? &seats[seat - 1].at(std::size_t(stat)) : nullptr;
}

std::uint8_t OrLocalSeat(std::uint8_t seat)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    // Without a session, kNoSeat is passed on unchanged.
    return seat == kNoSeat && session ? session->mLocalPlayerNumber : seat;
}

} // namespace

void StatsController::StartGame()
{
    World::Current().Get<StatTable>().mStats.assign(kSeatCount, {});
}

void StatsController::SetStat(BFM_Enums::Stat aStat, std::uint8_t aPlayerNumber, std::int64_t aVal)
{
    // The number is taken as it is here, with no fallback to the local seat.
    if (std::int64_t* counter = FindCounter(aStat, aPlayerNumber))
        *counter = aVal;
}

void StatsController::IncrementStat(BFM_Enums::Stat aStat, std::uint8_t aPlayerNumber, std::int64_t aIncrement)
{
    if (std::int64_t* counter = FindCounter(aStat, OrLocalSeat(aPlayerNumber)))
        *counter += aIncrement;
}

std::int64_t StatsController::GetStat(BFM_Enums::Stat aStat, std::uint8_t aPlayerNumber)
{
    const std::int64_t* counter = FindCounter(aStat, OrLocalSeat(aPlayerNumber));
    return counter ? *counter : 0;
}

} // namespace game

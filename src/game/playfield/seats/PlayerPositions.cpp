/*
 * Assigns seats to boxes and moves the bases to match. InitBasePositions records where the bases
 * first stand; a reset or scramble then rewrites CurOrd, and PlaceBases moves each base to its
 * seat's box. Positions are looked up in that first record, so repeated scrambles do not add up.
 */
#include "game/playfield/seats/PlayerPositions.h"

#include "game/app/BF_Logger.h"
#include "game/online/services/NetworkRandomSeeder.h"

#include <numeric>

namespace game {

REGISTER_COMPONENT(PlayerPositions)

namespace {

constexpr int kHighestKey = 99;

} // namespace

std::array<int, kSeatCount> BoxesSortedByKey(const std::array<int, kSeatCount>& keys)
{
    std::array<int, kSeatCount> boxes{};
    std::iota(boxes.begin(), boxes.end(), 1);
    // Keys 40, 7, 40, 12 give boxes 2, 4, 1, 3. The stable sort settles the tie between boxes 1
    // and 3 alike on every peer.
    std::ranges::stable_sort(boxes, {}, [&keys](int box) { return keys[box - 1]; });
    return boxes;
}

Ref<PlayerPositions> PlayerPositions::Find()
{
    const Ref<SceneObject> object = World::Current().Find("PlayerPositions");
    return object ? object->GetComponent<PlayerPositions>() : nullptr;
}

void PlayerPositions::Validate() const
{
    // InitBasePositions and PlaceBases index the list up to BoxMax without checking its size.
    if (PlrBases.size() != BoxMax)
        throw DataError(fmt::format("PlrBases needs {} entries", BoxMax));
}

void PlayerPositions::OnStart()
{
    // A scramble may have come first and moved the bases; recording them again would take the
    // moved positions for the original ones.
    if (!SysInit)
        InitBasePositions();
}

void PlayerPositions::InitBasePositions()
{
    for (int box = 1; box <= BoxMax; ++box)
        OrgPos[box] = PlrBases[box - 1]->Position();
    SysInit = true;
    ResetBasePos();
}

void PlayerPositions::ResetBasePos()
{
    if (!SysInit)
        return;
    std::iota(CurOrd.begin(), CurOrd.end(), 0);
    PlaceBases();
}

void PlayerPositions::ScrambleBasePositions()
{
    if (!SysInit)
        InitBasePositions();
    Random random(NetworkRandomSeeder::GetNextSeed());
    std::array<int, BoxMax> keys{};
    for (int& key : keys)
        key = random.Range(1, kHighestKey + 1);
    // Entry 0 is unused, so seat 1 gets the first box of the sorted order.
    std::ranges::copy(BoxesSortedByKey(keys), CurOrd.begin() + 1);
    PlaceBases();

    std::string layout;
    for (int k = 1; k <= BoxMax; ++k)
        layout += fmt::format(" Box: {} Plr: {}     ", k, CurOrd[k]);
    BF_Logger::LogDebug("Scrambled Base Positions: {}<<<<<<<<<<", layout);
}

void PlayerPositions::PlaceBases()
{
    for (int seat = 1; seat <= BoxMax; ++seat)
        PlrBases[seat - 1]->SetPosition(OrgPos[CurOrd[seat]]);
}

int PlayerPositions::GetPosForPlayer(int seat, Vec3& position) const
{
    if (!IsSeatNumber(seat))
        return 0;
    position = OrgPos[CurOrd[seat]];
    return CurOrd[seat];
}

int PlayerPositions::GetPlrInBox(int box) const
{
    // CurOrd goes from seat to box, so the index of the match is the seat: with boxes 2, 4, 1, 3
    // for seats 1 to 4, box 1 holds seat 3.
    const auto found = std::find(CurOrd.begin() + 1, CurOrd.end(), box);
    return found != CurOrd.end() ? int(found - CurOrd.begin()) : -1;
}

} // namespace game

/*
 * Draws a season's tiers as a map of spots joined by links. Init collects the spots and makes one
 * link for each linked pair, and must run before SetData, which walks both lists. SetData first
 * settles which rows are unlocked, because the links and the cells both read that flag, then
 * lights the links and fills the cells. Cells are made on first need, kept by tier number and
 * reused on later calls.
 */
#include "game/social/season/SeasonPassLayoutController.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/BF_Logger.h"

namespace game {
namespace {

constexpr int kFirstTier = 1;
constexpr float kLinkFillSeconds = 2;
/// In front of the map's first child, its ground, and behind the cells.
constexpr int kLinkSiblingIndex = 1;

// A spot whose tier has no row counts as unclaimed, and in IsUnlocked as locked, so a map may hold
// more spots than the season has tiers.
bool HasClaim(TierRows& rows, const SeasonPassLayoutItem& spot)
{
    const SeasonPassAwardDisplayCell* row = FindTier(rows, spot.TierNumber);
    return row && row->ClaimedAny();
}

bool IsUnlocked(TierRows& rows, const SeasonPassLayoutItem& spot)
{
    const SeasonPassAwardDisplayCell* row = FindTier(rows, spot.TierNumber);
    return row && row->unlocked;
}

} // namespace

REGISTER_COMPONENT(SeasonPassLayoutItem)
REGISTER_COMPONENT(SeasonPassItemLink)
REGISTER_COMPONENT(SeasonPassLayoutController)

bool SeasonPassItemLink::HasLink(const SeasonPassLayoutItem& from, const SeasonPassLayoutItem& to) const
{
    // Ordering both pairs makes the direction irrelevant: a link between 3 and 5 matches 5 to 3 as
    // well, so two spots that list each other share one link.
    return std::minmax(mFrom->TierNumber, mTo->TierNumber) == std::minmax(from.TierNumber, to.TierNumber);
}

void SeasonPassItemLink::AddLink(SeasonPassLayoutItem& from, SeasonPassLayoutItem& to)
{
    mFrom = &from;
    mTo = &to;
    const SceneObject& map = *Object().Parent();
    // The link must already be a child of the map, as both ends are converted to the map's own
    // space, where its width and position are set. A way of (3, 4) gives a width of 5 and a turn
    // of about 53 degrees. This is measured once, so a spot that moves later leaves its link
    // behind.
    const Vec3 start = map.InverseTransformPoint(from.Object().Position());
    const Vec3 way = map.InverseTransformPoint(to.Object().Position()) - start;
    mLinkImage->GetRect().SetWidth(glm::length(way));
    Object().SetLocalPosition(start);
    Object().SetLocalRotation(glm::angleAxis(std::atan2(way.y, way.x), kForward));
}

void SeasonPassItemLink::SetLinkUnlocked(bool aUnlocked, bool animate, bool animateLeft)
{
    // A fill still running from an earlier call would go on changing the amount set below.
    CompleteTweens(mFillImage);
    mFillImage->SetFillAmount(aUnlocked && !animate ? 1 : 0);
    if (aUnlocked && animate) {
        // The origin shows only while the image is partly filled, so it is set just for the
        // animated case.
        mFillImage->mFillOrigin = animateLeft ? 0 : 1;
        TweenFill(*mFillImage, 1, kLinkFillSeconds);
    }
}

void SeasonPassLayoutController::Init(OnTierPressed aItemPressCallback, const Ref<SeasonPassItemLink>& linkTemplate)
{
    mItemPressCallback = std::move(aItemPressCallback);
    mLayoutItems = Object().GetComponentsInChildren<SeasonPassLayoutItem>();
    for (const Ref<SeasonPassLayoutItem>& from : mLayoutItems) {
        for (const Ref<SeasonPassLayoutItem>& to : from->LinkedItems) {
            if (std::ranges::any_of(mItemLinks, [&](const auto& link) { return link->HasLink(*from, *to); }))
                continue;
            const Ref<SeasonPassItemLink> link = Instantiate(linkTemplate, &Object());
            link->AddLink(*from, *to);
            link->Object().SetSiblingIndex(kLinkSiblingIndex);
            mItemLinks.push_back(link);
        }
    }
    if (const Ref<SceneObject> start = Object().FindChild("Cells/Start"))
        start->GetComponentInChildren<Text>()->SetKey("Start");
}

void SeasonPassLayoutController::UnlockRows(TierRows& rows) const
{
    // Only claims are tested, never the flags being written, so the order of the spots doesn't
    // matter and a claim opens no more than its direct neighbours. In a chain 1-2-3 a claim at 1
    // opens 2 but not 3. The neighbour list is read from the spot to be opened: 2 has to list 1.
    // Rows that arrive unlocked stay so.
    const auto hasClaim = [&rows](const Ref<SeasonPassLayoutItem>& spot) { return HasClaim(rows, *spot); };
    for (const Ref<SeasonPassLayoutItem>& spot : mLayoutItems) {
        if (SeasonPassAwardDisplayCell* row = FindTier(rows, spot->TierNumber))
            row->unlocked |=
                spot->TierNumber == kFirstTier || hasClaim(spot) || std::ranges::any_of(spot->LinkedItems, hasClaim);
    }
}

void SeasonPassLayoutController::SetData(TierRows& aData, const Ref<SeasonPassListCell>& cellTemplate,
                                         int justUnlockedIndex)
{
    UnlockRows(aData);
    for (const Ref<SeasonPassItemLink>& link : mItemLinks) {
        const SeasonPassLayoutItem& from = *link->mFrom;
        const SeasonPassLayoutItem& to = *link->mTo;
        // A link fills slowly only towards a neighbour with no claim of its own. After a claim at
        // 4, the link from 4 to an unclaimed 5 fills from 4, while the link from a claimed 3 is
        // lit at once. kNoTier matches no ordinary tier number, so nothing is animated.
        const bool opensFrom = to.TierNumber == justUnlockedIndex && !HasClaim(aData, from);
        const bool opensTo = from.TierNumber == justUnlockedIndex && !HasClaim(aData, to);
        link->SetLinkUnlocked(IsUnlocked(aData, from) && IsUnlocked(aData, to), opensFrom || opensTo,
                              from.TierNumber == justUnlockedIndex);
    }

    // Another season on the same map may have fewer tiers.
    for (const auto& [tierNumber, cell] : mCells)
        cell->Object().SetActive(FindTier(aData, tierNumber) != nullptr);
    for (const SeasonPassAwardDisplayCell& row : aData) {
        if (const Ref<SeasonPassListCell> cell = CellOf(row.tierNumber, cellTemplate))
            cell->SetData(row, mItemPressCallback);
        else
            BF_Logger::LogError("The season pass map {} has no spot for tier {}", Name(), row.tierNumber);
    }
}

Ref<SeasonPassListCell> SeasonPassLayoutController::CellOf(int tierNumber, const Ref<SeasonPassListCell>& cellTemplate)
{
    // Uses find because indexing would add an empty entry for a tier without a spot, and SetData
    // dereferences every cell in the map.
    if (const auto made = mCells.find(tierNumber); made != mCells.end())
        return made->second;
    for (const Ref<SeasonPassLayoutItem>& spot : mLayoutItems) {
        if (spot->TierNumber == tierNumber)
            return mCells[tierNumber] = Instantiate(cellTemplate, &spot->Object());
    }
    return nullptr;
}

} // namespace game

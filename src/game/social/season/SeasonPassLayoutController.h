#pragma once

#include "game/social/season/SeasonPassListCell.h"

namespace game {

/// A tier's spot on the map. One that is scaled up is highlighted.
class SeasonPassLayoutItem final : public Component {
public:
    int TierNumber = 0;
    /// A claim at one of these unlocks this spot.
    std::vector<Ref<SeasonPassLayoutItem>> LinkedItems;
};
BOOST_DESCRIBE_STRUCT(SeasonPassLayoutItem, (Component), (TierNumber, LinkedItems))

/// The road between two spots, which lights up once both are unlocked.
class SeasonPassItemLink final : public Component {
public:
    Ref<Image> mLinkImage;
    Ref<Image> mFillImage;

    bool HasLink(const SeasonPassLayoutItem& from, const SeasonPassLayoutItem& to) const;
    void AddLink(SeasonPassLayoutItem& from, SeasonPassLayoutItem& to);
    /// With `animateLeft` it fills from `mFrom`, and otherwise towards it.
    void SetLinkUnlocked(bool aUnlocked, bool animate = false, bool animateLeft = false);

    Ref<SeasonPassLayoutItem> mFrom;
    Ref<SeasonPassLayoutItem> mTo;
};
BOOST_DESCRIBE_STRUCT(SeasonPassItemLink, (Component), (mLinkImage, mFillImage))

/// A season's tier map: the spots beneath it, the links between them and a cell on each.
class SeasonPassLayoutController final : public Component {
public:
    static constexpr int kNoTier = -999;

    /// Once, after the map is placed.
    void Init(OnTierPressed aItemPressCallback, const Ref<SeasonPassItemLink>& linkTemplate);
    /// Also marks the rows that are unlocked. The links that the claim at `justUnlockedIndex` opened fill slowly.
    void SetData(TierRows& aData, const Ref<SeasonPassListCell>& cellTemplate, int justUnlockedIndex);

private:
    void UnlockRows(TierRows& rows) const;
    /// Empty when the map has no spot for that tier.
    Ref<SeasonPassListCell> CellOf(int tierNumber, const Ref<SeasonPassListCell>& cellTemplate);

    std::vector<Ref<SeasonPassLayoutItem>> mLayoutItems;
    std::vector<Ref<SeasonPassItemLink>> mItemLinks;
    std::map<int, Ref<SeasonPassListCell>> mCells;
    OnTierPressed mItemPressCallback;
};
BOOST_DESCRIBE_STRUCT(SeasonPassLayoutController, (Component), ())

} // namespace game

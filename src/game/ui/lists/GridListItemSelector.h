#pragma once

#include "engine/animation/Tween.h"
#include "game/ui/lists/ListViewItemSelector.h"

namespace game {

/// For a grid layout. It snaps to the nearest line when a drag or a fling ends.
class GridListItemSelector : public ListViewItemSelector, public DragHandler {
public:
    /// In units a second; anything faster is a fling.
    float minSpeed = 80;
    float snapTime = 0.5f;
    /// 0 jumps.
    float centerTime = 0.5f;
    bool centerOnTransformDimensionChange = true;

    /// Jumps to the start.
    void resetToFirstColumn();

    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

protected:
    using ListViewItemSelector::ListViewItemSelector;

private:
    void Init() override;
    void FindWindow(int count) override;
    bool Center() override;
    void Settle() override;

    void OnResized();
    int ElementsPerLine() const;
    float LineStep() const;
    float FindClosestTargetToCurrentClosestIndex() const;
    void setTargetToLerpTo(int line, float seconds);

    Ref<GridLayout> gridLayoutGroup;
    Tween mMove;
    bool _wasAboveSpeedThreshold = false;
    bool _dragging = false;
};
BOOST_DESCRIBE_STRUCT(GridListItemSelector, (ListViewItemSelector),
                      (minSpeed, snapTime, centerTime, centerOnTransformDimensionChange))

class HorizontalGridListItemSelector final : public GridListItemSelector {
public:
    HorizontalGridListItemSelector() : GridListItemSelector(0) {}
};
BOOST_DESCRIBE_STRUCT(HorizontalGridListItemSelector, (GridListItemSelector), ())

class VerticalGridListItemSelector final : public GridListItemSelector {
public:
    VerticalGridListItemSelector() : GridListItemSelector(1) {}
};
BOOST_DESCRIBE_STRUCT(VerticalGridListItemSelector, (GridListItemSelector), ())

} // namespace game

#pragma once

#include "engine/ui/Layout.h"
#include "game/Prelude.h"

namespace game {

/// Gives the grid on its object as many columns, or rows, as fit along the axis that its `SizeFitter` leaves alone.
class DynamicGridSize final : public Component {
private:
    void OnStart() override;
    void Fit();
};
BOOST_DESCRIBE_STRUCT(DynamicGridSize, (Component), ())

/// Shares a rectangle's width among a grid's columns.
class GridListWidthCorrector final : public Component {
public:
    Ref<RectTransform> gridParent;
    Ref<GridLayout> myGrid;
    float columnCount = 1;

private:
    void OnUpdate() override;
};
BOOST_DESCRIBE_STRUCT(GridListWidthCorrector, (Component), (gridParent, myGrid, columnCount))

} // namespace game

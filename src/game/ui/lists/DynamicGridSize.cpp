/*
 * Keeps grids in step with their rectangles: one component sets the number of columns or rows on
 * start and on each resize, the other checks the cell width every frame.
 */
#include "game/ui/lists/DynamicGridSize.h"

namespace game {

REGISTER_COMPONENT(DynamicGridSize)
REGISTER_COMPONENT(GridListWidthCorrector)

void DynamicGridSize::OnStart()
{
    RectTransform::Of(Object()).OnResized.Add(this, &DynamicGridSize::Fit);
    Fit();
}

void DynamicGridSize::Fit()
{
    const Ref<SizeFitter> fitter = GetComponent<SizeFitter>();
    // With both axes fitted, or neither, there is no single free axis to count along.
    if (!fitter || fitter->mWidth == fitter->mHeight)
        return;
    const Ref<GridLayout> grid = GetComponent<GridLayout>();
    // With a width of 330, cells of 100 and gaps of 10, this gives three columns.
    const Vec2 fitting = grid->GetRect().Size() / glm::max(grid->mCellSize + grid->mSpacing, 1.0f);
    if (fitter->mHeight)
        grid->SetConstraint(GridConstraint::FixedColumnCount, std::max(int(fitting.x), 1));
    else
        grid->SetConstraint(GridConstraint::FixedRowCount, std::max(int(fitting.y), 1));
}

void GridListWidthCorrector::OnUpdate()
{
    const float room = gridParent->Width() - myGrid->mSpacing.x - myGrid->mPadding.Total().x;
    if (columnCount > 0 && room / columnCount != myGrid->mCellSize.x)
        myGrid->SetCellSize({room / columnCount, myGrid->mCellSize.y});
}

} // namespace game

/*
 * Measures UI objects and places them in rows, columns and grids. A layout asks its children for
 * preferred lengths, and a nested layout answers through `NaturalWidth` and `NaturalHeight` from
 * children of its own. Lines settle widths before heights, because the height of wrapped content
 * depends on its width. `Arrange` then passes the results on through `DriveRect` or `DriveSize`,
 * which store them apart from the size an object asks for, so `GivenLength` does not take an
 * earlier result for a request.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A disabled element counts as none, so its minimum, preferred size, flexibility and ignore flag
// all lapse together.
const LayoutElement* ElementOf(const SceneObject& object)
{
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    return element && element->IsEnabled() ? element : nullptr;
}

float LeastLength(const SceneObject& object, int axis)
{
    const LayoutElement* element = ElementOf(object);
    return element ? element->MinSize()[axis] : 0;
}

const SizeFitter* FitterAlong(const SceneObject& object, int axis)
{
    const SizeFitter* fitter = object.GetComponent<SizeFitter>();
    return fitter && fitter->IsEnabled() && (axis == 0 ? fitter->mWidth : fitter->mHeight) ? fitter : nullptr;
}

/// The length that was asked for outright, as against one that follows from the content.
std::optional<float> GivenLength(SceneObject& object, int axis)
{
    // A preferred size outranks both a fitter and the rectangle's own length. With a fitter along
    // the axis, the rectangle's length is not a request, because the content decides. `Of` adds a
    // `RectTransform` to an object that has none.
    if (const LayoutElement* element = ElementOf(object); element && element->PreferredSize()[axis] > 0)
        return element->PreferredSize()[axis];
    return FitterAlong(object, axis) ? std::nullopt : RectTransform::Of(object).FixedLength(axis);
}

float NaturalLength(const SceneObject& object, int axis, float width)
{
    // A picture behind a layout or a text follows them, so it counts only when it is alone.
    std::optional<float> picture;
    // The first enabled widget that is not an image and has a length decides, wherever it stands
    // among the components. Of several images, the first with a length is kept.
    for (Widget* widget : object.GetComponents<Widget>()) {
        if (!widget->IsEnabled())
            continue;
        const std::optional<float> length = axis == 0 ? widget->NaturalWidth() : widget->NaturalHeight(width);
        if (length && !dynamic_cast<Image*>(widget))
            return *length;
        picture = picture ? picture : length;
    }
    return picture.value_or(0);
}

float PreferredLength(SceneObject& object, int axis, float width)
{
    std::optional<float> length = GivenLength(object, axis);
    if (!length) {
        const SizeFitter* fitter = FitterAlong(object, axis);
        length = fitter ? fitter->Length(axis, width) : NaturalLength(object, axis, width);
    }
    // The minimum comes last and so wins over a smaller request: preferred 40 with a minimum of 60
    // gives 60.
    return std::max(*length, LeastLength(object, axis));
}

/// A sprite that was given one length has the other from its aspect, and holds on to it as firmly.
bool IsSizedPicture(SceneObject& object)
{
    const Ref<Image> image = object.GetComponent<Image>();
    return image && image->GetSprite() && (GivenLength(object, 0) || GivenLength(object, 1));
}

bool FillsAcross(SceneObject& object, int axis)
{
    return !GivenLength(object, axis) && !FitterAlong(object, axis);
}

} // namespace

REGISTER_COMPONENT(LayoutElement)
REGISTER_COMPONENT(SizeFitter)
REGISTER_COMPONENT(RowLayout)
REGISTER_COMPONENT(ColumnLayout)
REGISTER_COMPONENT(GridLayout)

float PreferredWidth(SceneObject& object)
{
    return PreferredLength(object, 0, 0);
}

float PreferredHeight(SceneObject& object, float width)
{
    return PreferredLength(object, 1, width);
}

void ForceLayout()
{
    World::Current().Get<UiSystem>().RunLayout();
}

void LayoutElement::SetMinSize(Vec2 size)
{
    // Setting an equal value again costs no new layout.
    if (std::exchange(mMin, size) != size)
        InvalidateLayout();
}

void LayoutElement::SetPreferredSize(Vec2 size)
{
    if (std::exchange(mPreferred, size) != size)
        InvalidateLayout();
}

float SizeFitter::Length(int axis, float width) const
{
    // The maximum is applied after the minimum and wins if they conflict: a minimum of 80 and a
    // maximum of 50 give 50.
    const float length = std::max(NaturalLength(Object(), axis, width), mMin[axis]);
    return mMax[axis] > 0 ? std::min(length, mMax[axis]) : length;
}

void SizeFitter::Arrange()
{
    // The width must be driven first, as the height is fitted to the resulting width.
    // `std::nullopt` leaves the other axis as it was.
    if (mWidth)
        GetRect().DriveSize(Length(0, 0), std::nullopt);
    if (mHeight)
        GetRect().DriveSize(std::nullopt, Length(1, GetRect().Width()));
}

std::vector<RectTransform*> LayoutGroup::Members() const
{
    std::vector<RectTransform*> members;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = Object().Child(i);
        // A child with only a widget is accepted, and `Of` below gives it the `RectTransform` that
        // placing it requires.
        if (!child.IsActive() || !(child.GetComponent<RectTransform>() || child.GetComponent<Widget>()))
            continue;
        if (const LayoutElement* element = ElementOf(child); !element || !element->IsIgnored())
            members.push_back(&RectTransform::Of(child));
    }
    return members;
}

void LineLayout::SetExpand(bool expand)
{
    if (std::exchange(mExpand, expand) != expand)
        Invalidate();
}

std::optional<float> LineLayout::NaturalWidth()
{
    std::vector<Vec2> sizes;
    // Insets lie outside a child's own size, so they are added here and taken off again in
    // `Arrange`.
    for (RectTransform* member : Members())
        sizes.emplace_back(PreferredWidth(member->Object()) + member->Inset().Total().x, 0);
    return Span(sizes, 0) + mPadding.Total().x;
}

std::optional<float> LineLayout::NaturalHeight(float width)
{
    // The width is passed on so that a row shares it out before heights are measured. With no
    // height, nothing is stretched or squeezed vertically.
    return Span(Measure(Members(), width - mPadding.Total().x, std::nullopt), 1) + mPadding.Total().y;
}

float LineLayout::Span(const std::vector<Vec2>& sizes, int axis) const
{
    float span = 0;
    // Along the line the strides add up, and across it the longest member counts. Lengths 30, 0
    // and 50 with a spacing of 10 give 40 + 0 + 60, less the spacing after the last: 90. The check
    // for a positive span keeps an empty line at 0 instead of a negative length.
    for (const Vec2& size : sizes)
        span = axis == mAxis ? span + Stride(size) : std::max(span, size[axis]);
    return axis == mAxis && span > 0 ? span - mSpacing : span;
}

std::vector<Vec2> LineLayout::Measure(const std::vector<RectTransform*>& members, float width,
                                      std::optional<float> height)
{
    std::vector<Vec2> sizes(members.size(), Vec2(0));
    // The order of the axes matters: the height reads `sizes[i].x`, which must already hold the
    // width after any sharing. Insets are taken off it, since content wraps within the object's
    // own width.
    for (int axis = 0; axis < 2; ++axis) {
        const std::optional<float> room = axis == 0 ? width : height;
        for (std::size_t i = 0; i < members.size(); ++i) {
            SceneObject& object = members[i]->Object();
            const Vec2 inset = members[i]->Inset().Total();
            sizes[i][axis] = axis != mAxis && room && FillsAcross(object, axis)
                                 ? *room
                                 : PreferredLength(object, axis, sizes[i].x - inset.x) + inset[axis];
        }
        if (axis == mAxis && room)
            Share(members, sizes, *room);
    }
    return sizes;
}

// Changes the lengths along the line to use up the room, growing flexible members or shrinking
// those that give way. With no weight at all, the sizes stay as they are.
void LineLayout::Share(const std::vector<RectTransform*>& members, std::vector<Vec2>& sizes, float room) const
{
    std::vector<float> flexibility;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const LayoutElement* element = ElementOf(members[i]->Object());
        flexibility.push_back(std::max(element ? element->Flexible() : 0, mExpand ? 1.0f : 0));
        // It is about to get a length, so its spacing must be counted.
        if (flexibility[i] > 0)
            sizes[i][mAxis] = std::max(sizes[i][mAxis], std::numeric_limits<float>::min());
    }

    const float spare = room - Span(sizes, mAxis);
    std::vector<float> weights;
    float total = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        SceneObject& object = members[i]->Object();
        // A flexible member shrinks even if its length was given. Others hold on to a given
        // length, and slack never reaches below the minimum.
        const bool givesWay = flexibility[i] > 0 || !(GivenLength(object, mAxis) || IsSizedPicture(object));
        const float slack = givesWay ? std::max(sizes[i][mAxis] - LeastLength(object, mAxis), 0.0f) : 0;
        total += weights.emplace_back(spare >= 0 ? flexibility[i] : slack);
    }
    // Lengths 90 and 30 with a spacing of 10 span 130. In a room of 100 the spare is -30 and the
    // slacks total 120, so they lose 22.5 and 7.5 and end at 67.5 and 22.5. Limiting the loss to
    // the total slack keeps members at their minimum, even if the line then overflows.
    for (std::size_t i = 0; total > 0 && i < members.size(); ++i)
        sizes[i][mAxis] += (spare >= 0 ? spare : std::max(spare, -total)) * weights[i] / total;
}

void LineLayout::Arrange()
{
    const Rect room = mPadding.Shrink(GetRect().LocalRect());
    const std::vector<RectTransform*> members = Members();
    const std::vector<Vec2> sizes = Measure(members, room.size.x, room.size.y);
    const Vec2 share = SpareShare(mAlign);
    // What sharing left over goes before the first member in the proportion that the alignment
    // sets. It is negative when the line overflows.
    float along = (room.size[mAxis] - Span(sizes, mAxis)) * share[mAxis];
    for (std::size_t i = 0; i < members.size(); ++i) {
        Vec2 fromTopLeft = (room.size - sizes[i]) * share;
        fromTopLeft[mAxis] = along;
        // Offsets run down from the top, while a rectangle starts at its lower left. In a room
        // from 0 to 100, a member 30 tall and 10 from the top starts at 60.
        const Vec2 corner{room.min.x + fromTopLeft.x, room.Max().y - fromTopLeft.y - sizes[i].y};
        members[i]->DriveRect(members[i]->Inset().Shrink({corner, sizes[i]}));
        along += Stride(sizes[i]);
    }
}

void GridLayout::SetCellSize(Vec2 size)
{
    if (std::exchange(mCellSize, size) != size)
        Invalidate();
}

void GridLayout::SetConstraint(GridConstraint constraint, int count)
{
    if (mConstraint == constraint && mCount == count)
        return;
    mConstraint = constraint;
    mCount = count;
    Invalidate();
}

glm::ivec2 GridLayout::Dimensions(int cells, float width) const
{
    // Without the tolerance, cells that were cut to fit exactly could lose a column to rounding.
    constexpr float kTolerance = 0.01f;
    // `width` includes the padding. One spacing is added because the last cell needs none: cells
    // of 100 with a spacing of 10 in an inner width of 320 give 330 / 110, so 3 columns. The lower
    // bound of 1 prevents division by zero.
    const float fitting =
        (width - mPadding.Total().x + mSpacing.x + kTolerance) / std::max(mCellSize.x + mSpacing.x, 1.0f);
    const int perLine = std::max(mConstraint == GridConstraint::Flexible ? int(fitting) : mCount, 1);
    // Rounds up, so 7 cells at 3 to a line take 3 lines. With a fixed row count a line is a
    // column, hence the swapped result.
    const int lines = (cells + perLine - 1) / perLine;
    return mConstraint == GridConstraint::FixedRowCount ? glm::ivec2(lines, perLine) : glm::ivec2(perLine, lines);
}

Vec2 GridLayout::Span(glm::ivec2 dimensions) const
{
    // The limit at 0 stops the subtracted spacing from making the span of no cells negative.
    return glm::max(Vec2(dimensions) * (mCellSize + mSpacing) - mSpacing, 0.0f);
}

std::optional<float> GridLayout::NaturalWidth()
{
    const int cells = int(Members().size());
    // A flexible grid has no width to wrap at yet, so it asks for all cells in one row. A fixed
    // column count keeps its full width even when there are fewer cells.
    const glm::ivec2 dimensions = mConstraint == GridConstraint::Flexible ? glm::ivec2(cells, 1) : Dimensions(cells, 0);
    return Span(dimensions).x + mPadding.Total().x;
}

std::optional<float> GridLayout::NaturalHeight(float width)
{
    return Span(Dimensions(int(Members().size()), width)).y + mPadding.Total().y;
}

void GridLayout::Arrange()
{
    const Rect room = mPadding.Shrink(GetRect().LocalRect());
    const std::vector<RectTransform*> members = Members();
    // The whole width goes in, not `room`, because `Dimensions` takes off the padding itself.
    const glm::ivec2 dimensions = Dimensions(int(members.size()), GetRect().Width());
    const Vec2 start = (room.size - Span(dimensions)) * SpareShare(mAlign);
    for (int i = 0; i < int(members.size()); ++i) {
        // With 3 fixed rows, cell 4 lands in column 1, row 1. The divisors are at least 1 whenever
        // there is a member to place.
        const Vec2 cell = mConstraint == GridConstraint::FixedRowCount ? Vec2(i / dimensions.y, i % dimensions.y)
                                                                       : Vec2(i % dimensions.x, i / dimensions.x);
        const Vec2 fromTopLeft = start + cell * (mCellSize + mSpacing);
        members[i]->DriveRect({{room.min.x + fromTopLeft.x, room.Max().y - fromTopLeft.y - mCellSize.y}, mCellSize});
    }
}

} // namespace engine

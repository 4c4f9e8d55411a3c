#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Widget.h"

namespace engine {

/// The room that an object asks of a layout: its `LayoutElement`'s, else its own size where that is not 0, else what
/// its text, picture or children need. They work on templates too.
float PreferredWidth(SceneObject& object);
float PreferredHeight(SceneObject& object, float width);

/// Brings every layout up to date now. Otherwise that happens once a frame, before drawing.
void ForceLayout();

/// Tells the layout above how to treat this object, where its size does not say enough.
class LayoutElement final : public Widget {
public:
    Vec2 MinSize() const { return mMin; }
    void SetMinSize(Vec2 size);
    /// 0 along an axis leaves it to the object.
    Vec2 PreferredSize() const { return mPreferred; }
    void SetPreferredSize(Vec2 size);
    float Flexible() const { return mFlexible; }
    bool IsIgnored() const { return mIgnore; }

private:
    Vec2 mMin{};
    Vec2 mPreferred{};
    /// Its share of the spare room along a row or column.
    float mFlexible = 0;
    /// It stays where its anchors put it, as a background or a badge does.
    bool mIgnore = false;

    BOOST_DESCRIBE_CLASS(LayoutElement, (Widget), (), (), (mMin, mPreferred, mFlexible, mIgnore))
};

/// A widget that sets rectangles once their surroundings have changed.
class Arranger : public Widget {
public:
    /// After changing fields from code.
    void Invalidate() { InvalidateLayout(); }

private:
    friend class UiSystem;

    virtual void Arrange() = 0;

    bool mQueued = false;
};
BOOST_DESCRIBE_STRUCT(Arranger, (Widget), ())

/// Sizes its object to its text or its layout.
class SizeFitter final : public Arranger {
public:
    bool mWidth = false;
    bool mHeight = false;
    Vec2 mMin{};
    /// 0 along an axis for no limit. Past it, texts wrap and shrink.
    Vec2 mMax{};

    /// The fitted length along an axis, given the width when that is the height.
    float Length(int axis, float width) const;

private:
    void Arrange() override;
};
BOOST_DESCRIBE_STRUCT(SizeFitter, (Arranger), (mWidth, mHeight, mMin, mMax))

/// Places the active children that have a rectangle or a widget.
class LayoutGroup : public Arranger {
public:
    Insets mPadding;

protected:
    std::vector<RectTransform*> Members() const;
    void OnChildrenChanged() override { Invalidate(); }
};
BOOST_DESCRIBE_STRUCT(LayoutGroup, (Arranger), (mPadding))

/// Children in a line. Across the line, a child with no size of its own fills it. When room is short, the children
/// that are sized by their content give way.
class LineLayout : public LayoutGroup {
public:
    float mSpacing = 0;
    Alignment mAlign = Alignment::Center;
    /// Every child takes an equal share of the spare room.
    bool mExpand = false;

    void SetExpand(bool expand);

    std::optional<float> NaturalWidth() override;
    std::optional<float> NaturalHeight(float width) override;

protected:
    explicit LineLayout(int axis) : mAxis(axis) {}

private:
    void Arrange() override;
    /// The members' sizes, insets included, within the given room; with no height, as tall as they like.
    std::vector<Vec2> Measure(const std::vector<RectTransform*>& members, float width, std::optional<float> height);
    void Share(const std::vector<RectTransform*>& members, std::vector<Vec2>& sizes, float room) const;
    float Span(const std::vector<Vec2>& sizes, int axis) const;
    /// A member with no length, such as an icon with no sprite, takes no spacing either.
    float Stride(Vec2 size) const { return size[mAxis] > 0 ? size[mAxis] + mSpacing : 0; }

    int mAxis;
};
BOOST_DESCRIBE_STRUCT(LineLayout, (LayoutGroup), (mSpacing, mAlign, mExpand))

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};
BOOST_DESCRIBE_STRUCT(RowLayout, (LineLayout), ())

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};
BOOST_DESCRIBE_STRUCT(ColumnLayout, (LineLayout), ())

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// Cells of one size, filled row by row; with a fixed row count, column by column.
class GridLayout final : public LayoutGroup {
public:
    Vec2 mCellSize{100};
    Vec2 mSpacing{};
    Alignment mAlign = Alignment::Top;
    GridConstraint mConstraint = GridConstraint::Flexible;
    int mCount = 1;

    void SetCellSize(Vec2 size);
    void SetConstraint(GridConstraint constraint, int count);

    std::optional<float> NaturalWidth() override;
    std::optional<float> NaturalHeight(float width) override;

private:
    void Arrange() override;
    /// Columns and rows.
    glm::ivec2 Dimensions(int cells, float width) const;
    Vec2 Span(glm::ivec2 dimensions) const;
};
BOOST_DESCRIBE_STRUCT(GridLayout, (LayoutGroup), (mCellSize, mSpacing, mAlign, mConstraint, mCount))

} // namespace engine

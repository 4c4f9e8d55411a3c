#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

class RecyclingList;

/// The data behind a `RecyclingList`. A component implements it.
class RecyclingListSource {
public:
    virtual ~RecyclingListSource() = default;

    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    /// Takes a cell with `list.TakeCell`, which is already sized and placed, and fills it.
    virtual void GetCellView(RecyclingList& list, int dataIndex) = 0;
};

/// A vertical list, beside a `ScrollView`, whose rows each have their own height and exist only while in view.
class RecyclingList final : public Arranger {
public:
    float mSpacing = 8;
    Insets mPadding;

    /// Also reloads.
    void SetSource(RecyclingListSource* source);
    /// Asks the source for everything again and goes back to the top.
    void Reload();
    void ReloadKeepingPosition();

    /// A spare copy of the template, or a new one; active either way. Rows that leave the view are deactivated.
    SceneObject& TakeCell(const SceneObject& cellTemplate);
    template <std::derived_from<Component> T>
    T& TakeCell(const Ref<T>& cellTemplate)
    {
        return *TakeCell(cellTemplate->Object()).template GetComponent<T>();
    }

    int Count() const { return int(mRows.size()); }
    /// Null for a row that is out of view.
    Ref<SceneObject> CellAt(int dataIndex) const;
    ScrollView& Scroll() const { return *GetComponent<ScrollView>(); }
    /// The scroll offset that brings a row to the top, or as near as the list's end allows: a target for a tween.
    float OffsetOf(int dataIndex) const;
    void JumpTo(int dataIndex) { Scroll().SetOffset({0, OffsetOf(dataIndex)}); }

    void Validate() const override;

private:
    struct Row {
        float top;
        float height;
    };
    struct Cell {
        Ref<SceneObject> object;
        const SceneObject* original;
        /// -1 while it is spare.
        int row = -1;
    };

    void OnCreate() override;
    void Arrange() override;
    void Place(SceneObject& cell, int dataIndex);
    void Recycle(Cell& cell);

    Ref<RecyclingListSource> mSource;
    std::vector<Row> mRows;
    std::vector<Cell> mCells;
    int mRowBeingFilled = -1;
};
BOOST_DESCRIBE_STRUCT(RecyclingList, (Arranger), (mSpacing, mPadding))

} // namespace engine

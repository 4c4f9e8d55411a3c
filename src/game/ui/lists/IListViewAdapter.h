#pragma once

#include "engine/ui/ScrollView.h"
#include "game/ui/lists/IListViewContentController.h"

namespace game {

class ListViewItemSelector;

/// What the two adapters share, and what a selector asks of them. An adapter sits on a scroll view's content, beside
/// its layout and its selector.
class IListViewAdapter : public Component {
public:
    /// When unset, the nearest one above.
    OptionalRef<ScrollView> scrollView;
    /// Set it before `initialize`.
    Ref<IListViewContentController> contentController;

    void setContentController(IListViewContentController* controller) { contentController = controller; }
    void CenterAtIndex(int aIndex, bool aCenterInViewport);

    ScrollView* getScrollRect() const;
    virtual int NumberOfItemsToDisplay();
    /// The template's preferred size.
    Vec2 SingleCellSize() const { return prefabPreferredSize; }
    virtual Vec2 GetCellSizeAtIndex(int) const { return prefabPreferredSize; }
    Vec2 TotalContentSize() const { return RectTransform::Of(Object()).Size(); }

protected:
    void MeasureCell(SceneObject& cellTemplate);
    void ChooseSelector();
    void FillCell(int index, SceneObject& cell);

    Ref<ListViewItemSelector> listViewItemSelector;

private:
    Vec2 prefabPreferredSize{};
};
BOOST_DESCRIBE_STRUCT(IListViewAdapter, (Component), (scrollView))

} // namespace game

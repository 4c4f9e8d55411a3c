#pragma once

#include "engine/ui/RectTransform.h"
#include "game/Prelude.h"
#include "game/ui/navigation/IBackButtonOverride.h"

namespace game {

class LevelSelectItem;
class PlayerUIController;

/// Reveals the levels that the host has drawn, as a slot machine would, and sends everyone into the match. Each peer
/// spins for itself.
class LevelPickerSceneController final : public Component, public IBackButtonOverride {
public:
    Ref<SceneObject> mPlayerTemplate;
    Ref<SceneObject> mPlayerParent1;
    Ref<SceneObject> mPlayerParent2;
    /// Its width is the step of the strip.
    Ref<SceneObject> mCardTemplate;
    /// A row whose third card stands under the arrow at first.
    Ref<SceneObject> mLevelSelectorParent;
    Ref<SceneObject> mPickedLevelsParent;
    /// The outer strip only ever moves left. The inner one steps right as its first card goes to the end.
    Ref<RectTransform> mSelectScroller;
    Ref<RectTransform> mSelectSubScroller;
    Ref<RectTransform> mPickerArrow;

    bool handleBackButton() override { return true; }

private:
    void OnStart() override;

    Sequence Reveal(std::vector<int> levels);
    Ref<LevelSelectItem> AddCard(SceneObject& parent);
    void FillStrip(const std::vector<int>& order);
    Sequence SpinTo(int position, int cardCount);
    void ShowPick(LevelSelectItem& card, int level);
    Sequence Depart();

    std::vector<Ref<LevelSelectItem>> mPickedItems;
    std::vector<Ref<PlayerUIController>> mPlayers;
    /// How many cards have gone round to the strip's end.
    int mWrappedCards = 0;
};
BOOST_DESCRIBE_STRUCT(LevelPickerSceneController, (Component),
                      (mPlayerTemplate, mPlayerParent1, mPlayerParent2, mCardTemplate, mLevelSelectorParent,
                       mPickedLevelsParent, mSelectScroller, mSelectSubScroller, mPickerArrow))

} // namespace game

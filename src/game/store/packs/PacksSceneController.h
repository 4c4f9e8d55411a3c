/*
 * Declares the component behind a store tab: references to its item lists, grid and panels, and
 * private state held by value, namely a PackResponse and two flags that start as false. Other code
 * can read one flag through IsShowingDetail and comes in through the back, menu and buy handlers,
 * while loading and showing stay private.
 */
#pragma once

#include "engine/ui/Layout.h"
#include "game/store/packs/PacksDetailSceneController.h"
#include "game/store/packs/PacksList.h"

namespace game {

/// The store's Packs tab: the lists, and the buying of a spin.
class PacksSceneController final : public Component {
public:
    Ref<PacksDetailSceneController> mDetailPanel;
    Ref<PacksList> mNormalItemList;
    Ref<PacksList> mFeaturedItemList;
    Ref<MenuPanelAnimationController> mMainPanel;
    Ref<SceneObject> mTimedPanel;
    Ref<GridLayout> mFeaturedGridList;

    bool IsShowingDetail() const { return mShowingDetail; }
    bool HandleBackButton();
    void OnButtonLoadMenu(std::string menuName);
    void OnCallbackBuyPack(const PackDetail& pack);

private:
    void OnCreate() override;
    void OnEnable() override;

    void Load();
    void Show(const PackResponse& response);
    void OnCallbackItemPush(const PackDetail& pack);
    void OnBought(const PackDetail& pack, const BuyPackResponse& answer);

    PackResponse mPackResponse;
    bool mShowingDetail = false;
    bool mClosingScene = false;
};
// Puts the references and OnButtonLoadMenu within reach of Boost.Describe; the private state is
// not listed.
BOOST_DESCRIBE_STRUCT(PacksSceneController, (Component),
                      (mDetailPanel, mNormalItemList, mFeaturedItemList, mMainPanel, mTimedPanel, mFeaturedGridList,
                       OnButtonLoadMenu))

} // namespace game

#pragma once

#include "game/ui/exciters/ExciterController.h"
#include "game/ui/exciters/ExciterProperties.h"
#include "game/ui/menus/ModalMenuController.h"

namespace game {

/// The modal menu that shows one exciter, and closes when that ends or is skipped.
class UIExciterController final : public ModalMenuController {
public:
    static constexpr const char* kName = "UIExciterOverlay";

    /// Only for an overlay whose canvas is in a camera's space.
    OptionalRef<Camera> playerCamera;
    Ref<SceneObject> prefabContainer;

    void AbortExciter();
    bool handleBackButton() override;
    void OnButtonSkip() { handleBackButton(); }

private:
    void OnCreate() override;

    void ShowExciter(const SceneObject& exciterTemplate, const ExciterProperties& properties);
    void ArrangeCameras(bool disableOwn);
    void HideExciter(ExciterController& exciter, bool skipped);

    Ref<ExciterController> exciterController;
    bool debugStayOpen = false;
};
BOOST_DESCRIBE_STRUCT(UIExciterController, (ModalMenuController), (playerCamera, prefabContainer, OnButtonSkip))

} // namespace game

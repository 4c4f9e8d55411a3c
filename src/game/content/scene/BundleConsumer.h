#pragma once

#include "game/app/SpriteManager.h"
#include "game/ui/widgets/LoadingCanvasController.h"
#include "protocol/BFM_Enums.h"

namespace game {

struct SpecificAssetsInBundle {
    BFM_Enums::BundleType mBundleType = BFM_Enums::BundleType::Undefined;
    std::vector<std::string> mObjectNames;
};

/// The base of a scene's controller that must wait for the content and the session. It runs the start-up chain if that
/// has not been done, shows its progress, waits for the scene's entry slide, and then calls `ControlledStart`.
class BundleConsumer : public Component {
public:
    OptionalRef<LoadingCanvasController> statusPanel;

    bool IsContextAssetsLoaded() const { return contextAssetsLoaded; }
    bool IsDestroyed() const { return isDestroyed || !IsAlive(); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void initUsedBundleTypes();
    /// A subclass starts its scene here, and calls this one.
    virtual void ControlledStart(std::vector<Asset<Sprite>> sprites);
    virtual Sequence loadContextSpecificAssets();
    /// The base turns the spinner on; the subclass turns it off once its scene is ready.
    virtual void ProgressSpinnerOn(bool spinnerRequestedOn);
    virtual void updateStatusDisplay(const std::string& status, float totalProgress, float itemProgress);

    virtual void GameManager_OnLoadingStatusChanged(const std::string& newStatus, float percTotal, float percItem);
    virtual void GameManager_OnLoadingComplete(bool playerExists);
    virtual void GameManager_OnLoadingOperationStart(const std::string& displayText, bool showOperationProgress,
                                                     bool showItemProgress);
    virtual void GameManager_OnLoadingOperationEnd(const std::string& operationName);

    /// The scene registry's list, which this scene's sprites were added to.
    Ref<SpriteManager> spriteServer;
    /// The entry slide has finished, or there is none.
    bool sceneIsBundleReady = false;
    std::vector<BFM_Enums::BundleType> usedBundleTypes;
    std::vector<SpecificAssetsInBundle> extraAssets;
    std::vector<Asset<Sprite>> bundleSprites;
    bool contextAssetsLoaded = false;
    bool isDestroyed = false;

private:
    void StartContext();

    bool contextStarted = false;
};
BOOST_DESCRIBE_STRUCT(BundleConsumer, (Component), (statusPanel))

} // namespace game

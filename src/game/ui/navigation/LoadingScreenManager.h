#pragma once

#include "game/app/BFManager.h"

namespace engine {
class Slider;
}

namespace game {

/// The full-screen overlay behind which a match is prepared or left. Its bar follows
/// `CentralDispatch::OnProgressChange`.
class LoadingScreenManager final : public BFManager<LoadingScreenManager> {
public:
    Ref<Slider> mLoadingBar;

    /// Starts the bar at 0. Without a session, these two do nothing.
    static void Show();
    static void Hide();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnProgressChange(float progress);
};
BOOST_DESCRIBE_STRUCT(LoadingScreenManager, (Component), (mLoadingBar))

} // namespace game

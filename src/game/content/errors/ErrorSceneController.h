#pragma once

#include "game/app/SpriteManager.h"
#include "game/server/errors/ErrorDisplay.h"

namespace game {

/// The name of the template that answers a request.
std::string_view ErrorScreenName(const ErrorDisplay& request);

/// The screen of last resort: shows the error screen that fits the request which navigation brought.
class ErrorSceneController final : public Component {
public:
    Ref<SceneObject> prefabPanel;
    std::vector<Ref<SceneObject>> errorPrefabs;
    Ref<SpriteManager> spriteManager;

    /// With no request it takes the node data's, and without that shows the test screen.
    void StartErrorPrefab(std::optional<ErrorDisplay> errorDisplayIn, bool isFromTest);
    void DisplayNewErrorFromPrefab(const ErrorDisplay& errorDisplayIn) { StartErrorPrefab(errorDisplayIn, true); }

private:
    void OnStart() override;

    Ref<SceneObject> currentErrorPrefab;
};
BOOST_DESCRIBE_STRUCT(ErrorSceneController, (Component), (prefabPanel, errorPrefabs, spriteManager))

} // namespace game

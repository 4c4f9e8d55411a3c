#pragma once

#include "engine/ui/UiProbe.h"

namespace tools {

using namespace engine;

/// What a script points at: an object's name or path, `@Key` for the text of a string key, or `"text"`. Texts match
/// in any case. A path may skip levels: `Dialog/Close` is any "Close" inside a "Dialog".
class Target {
public:
    struct Match {
        Ref<SceneObject> object;
        /// In window pixels. Empty for an object of the 3D scene.
        Rect rect;
    };

    explicit Target(std::string written) : mWritten(std::move(written)) {}

    const std::string& Written() const { return mWritten; }
    /// The matches that are on screen, front first.
    std::vector<Match> Visible() const;
    /// The frontmost match that a tap on its middle would reach.
    std::optional<Match> Tappable() const;
    /// The objects of that name or path that are active, on screen or not.
    std::vector<Ref<SceneObject>> ActiveObjects() const;

private:
    std::vector<Match> VisibleTexts() const;

    std::string mWritten;
};

} // namespace tools

#pragma once

#include "game/ui/navigation/NavigationNode.h"

namespace game {

/// What `NavigationManager` remembers, and only it touches. It outlives session resets.
struct NavigationState final : Tracked {
    explicit NavigationState(World&) {}
    static NavigationState& Get() { return World::Current().Get<NavigationState>(); }

    /// Going back leads to the last.
    std::vector<NavigationNode> _sceneStack;
    NavigationNode _currentLocation;
    std::optional<NodeData> _dataForNextNode;
    bool _isInitialized = false;
    Ref<Component> _coRoutineProxy;
    bool inTransition = false;

    /// The screen whose time is being counted, and the game time at which that began.
    std::string _lastLocationName;
    double lastFixedTime = 0;

    /// The celebrations to play; the first is on screen.
    std::vector<NodeData> exciterDataStack;
    Ref<SceneObject> lastExciter;

    /// The real time at which the last scene load began.
    double lastLoadTime = -999;
    int loadsAskedFor = 0;
    SequenceHandle latestLoad;
};

} // namespace game

#pragma once

#include "game/app/RuntimeSet.h"

namespace game {

class GameEventListener;

/// An event that lives in an asset, so that objects of different files can meet at it.
class GameEventSO : private RuntimeSet<GameEventListener> {
public:
    /// The listener that registered last hears first.
    void Fire() const;
    const std::vector<Ref<GameEventListener>>& GetListeners() const { return Items; }
    void RegisterListener(GameEventListener* listener) const;
    void UnRegisterListener(GameEventListener* listener) const;

    using RuntimeSet::Load;
};

class GameEventListener final : public Component {
public:
    Asset<GameEventSO> EventSO;
    SceneEvent<> Response;

    void OnEventFired() { Response.Raise(); }
    void Validate() const override;

private:
    void OnEnable() override { EventSO->RegisterListener(this); }
    void OnDisable() override { EventSO->UnRegisterListener(this); }
};
BOOST_DESCRIBE_STRUCT(GameEventListener, (Component), (EventSO, Response))

} // namespace game

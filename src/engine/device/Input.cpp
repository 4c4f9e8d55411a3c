/*
 * Moves waiting events into the current frame's list and updates the pointer from them, once in
 * each input phase. Window events are pumped first, so they can still count in the same frame, and
 * `OnPolled` comes last.
 */
#include "engine/device/Input.h"

#include "engine/device/Display.h"
#include "engine/scene/World.h"

namespace engine {

using Kind = InputEvent::Kind;

Input::Input(World& world) : mWorld(world)
{
    world.On(FramePhase::Input).Add(this, &Input::Poll);
}

Input& Input::Get()
{
    return World::Current().Get<Input>();
}

Vec2 Input::Wheel() const
{
    Vec2 notches{};
    for (const InputEvent& event : mEvents)
        notches += event.kind == Kind::Wheel ? event.position : Vec2(0);
    return notches;
}

bool Input::WasPressed(Key key) const
{
    return std::ranges::any_of(mEvents,
                               [key](const auto& event) { return event.kind == Kind::Key && event.key == key; });
}

bool Input::Happened(Kind kind) const
{
    return std::ranges::count(mEvents, kind, &InputEvent::kind) > 0;
}

void Input::Poll()
{
    mWorld.Get<Display>().PumpEvents();
    mEvents.clear();
    // Stops after the first button change, which is still removed from the queue. A queue of move,
    // down, up gives move and down in this frame and up in the next.
    for (bool buttonChanged = false; !mQueue.empty() && !buttonChanged; mQueue.pop_front()) {
        const InputEvent& event = mEvents.emplace_back(std::move(mQueue.front()));
        buttonChanged = event.kind == Kind::PointerDown || event.kind == Kind::PointerUp;
        if (buttonChanged)
            mHeld = event.kind == Kind::PointerDown;
        if (buttonChanged || event.kind == Kind::PointerMove)
            mPointer = event.position;
    }
    OnPolled.Raise();
}

} // namespace engine

#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <deque>

namespace engine {

class World;

enum class Key {
    Escape,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
    A,
    D
};
BOOST_DESCRIBE_ENUM(Key, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut,
                    Paste, A, D)

struct InputEvent {
    /// `Composition` is what an input method shows before it is confirmed as `Text`.
    enum class Kind { PointerMove, PointerDown, PointerUp, Wheel, Key, Text, Composition };

    Kind kind;
    /// Pixels from the window's lower left corner; for the wheel, notches (up and right are positive).
    Vec2 position{};
    Key key = Key::Escape;
    std::string text;
};

/// The one pointer (the mouse or the first finger) and the keyboard, as they stand in this frame. A press and its
/// release never fall into the same frame, however quick the tap.
class Input final : public Tracked {
public:
    explicit Input(World& world);
    static Input& Get();

    /// From the window or a script; it takes effect at the start of a later frame.
    void Post(InputEvent event) { mQueue.push_back(std::move(event)); }
    bool HasQueuedEvents() const { return !mQueue.empty(); }

    /// This frame's events, in order.
    const std::vector<InputEvent>& Events() const { return mEvents; }
    /// Raised each frame once the state below is up to date.
    Event<> OnPolled;

    Vec2 PointerPosition() const { return mPointer; }
    bool IsPointerHeld() const { return mHeld; }
    bool WasPointerPressed() const { return Happened(InputEvent::Kind::PointerDown); }
    bool WasPointerReleased() const { return Happened(InputEvent::Kind::PointerUp); }
    Vec2 Wheel() const;
    bool WasPressed(Key key) const;

private:
    void Poll();
    bool Happened(InputEvent::Kind kind) const;

    World& mWorld;
    std::deque<InputEvent> mQueue;
    std::vector<InputEvent> mEvents;
    Vec2 mPointer{-1};
    bool mHeld = false;
};

} // namespace engine

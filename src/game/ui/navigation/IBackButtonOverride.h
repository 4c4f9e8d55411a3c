#pragma once

namespace game {

/// A component on the root of a menu panel that is asked before the menu scene goes back.
class IBackButtonOverride {
public:
    /// True when it dealt with the press itself.
    virtual bool handleBackButton() = 0;

protected:
    ~IBackButtonOverride() = default;
};

} // namespace game

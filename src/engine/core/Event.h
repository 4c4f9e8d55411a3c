#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <vector>

namespace engine {

/// Calls its handlers in subscription order, over a snapshot. It may hold one handler twice, and forgets those whose
/// owner is destroyed.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler)
    {
        std::erase_if(mHandlers, [](const Handler& held) { return !held; });
        mHandlers.push_back(std::move(handler));
    }

    template <class T, class F>
    void Add(T* owner, F function)
    {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the last subscription of this method or free function.
    void Remove(const Handler& handler)
    {
        for (auto held = mHandlers.end(); held != mHandlers.begin();) {
            if ((--held)->Matches(handler)) {
                mHandlers.erase(held);
                return;
            }
        }
    }

    template <class T, class Method>
    void Remove(T* owner, Method method)
    {
        Remove(Handler(owner, method));
    }

    /// Removes every subscription of one owner, lambdas included.
    void RemoveAll(const Tracked* owner)
    {
        std::erase_if(mHandlers, [owner](const Handler& held) { return held.Owner() == owner; });
    }

    void Clear() { mHandlers.clear(); }

    std::size_t Count() const
    {
        return std::count_if(mHandlers.begin(), mHandlers.end(), [](const Handler& held) { return bool(held); });
    }

    void Raise(Args... args) const
    {
        for (const Handler& handler : std::vector<Handler>(mHandlers))
            handler(args...);
    }

private:
    std::vector<Handler> mHandlers;
};

} // namespace engine

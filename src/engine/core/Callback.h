#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>

namespace engine {

/// Marks a capturing lambda that needs no owner, because it holds only values and `Ref`s or is outlived by what it
/// captures.
template <class F>
struct Unowned {
    F function;
};
template <class F>
Unowned(F) -> Unowned<F>;

/// Something to call later that knows its owner: it reaches an inactive owner and never a destroyed one. Calling an
/// empty callback does nothing.
///
///     {this, &Shop::OnBought}      {this, [this, id] { Buy(id); }}      &FreeFunction      Unowned([id] { ... })
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A free function or a lambda that captures nothing.
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && (std::is_empty_v<F> || std::is_pointer_v<F>)) Callback(F function)
        : mFunction(function)
    {
        if constexpr (std::is_pointer_v<F>)
            Identify(function);
    }

    template <class F>
    requires std::is_invocable_v<F&, Args...> Callback(Unowned<F> unowned) : mFunction(std::move(unowned.function)) {}

    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_member_pointer_v<F>) Callback(Tracked* owner, F function)
        : mFunction(std::move(function)), mOwner(owner)
    {}

    template <class T, class Method>
    requires(std::is_member_function_pointer_v<Method>&& std::is_invocable_v<Method, T*, Args...>)
        Callback(T* owner, Method method)
        : mFunction([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }),
          mOwner(static_cast<Tracked*>(owner))
    {
        Identify(method);
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return mFunction && (!mOwner.WasSet() || mOwner.Identity()); }

    void operator()(Args... args) const
    {
        // The copy lets the function reassign or destroy the callback that it was called through.
        if (*this)
            std::function<void(Args...)>{mFunction}(std::forward<Args>(args)...);
    }

    Tracked* Owner() const { return mOwner.Identity(); }

    /// The same method of the same object, or the same free function. Lambdas never match.
    bool Matches(const Callback& other) const
    {
        return mIdentity != Identity{} && mIdentity == other.mIdentity && Owner() == other.Owner();
    }

private:
    using Identity = std::array<std::uintptr_t, 2>;

    template <class Pointer>
    void Identify(Pointer pointer)
    {
        static_assert(sizeof pointer <= sizeof mIdentity);
        std::memcpy(mIdentity.data(), &pointer, sizeof pointer);
    }

    std::function<void(Args...)> mFunction;
    Ref<Tracked> mOwner;
    Identity mIdentity{};
};

} // namespace engine

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Tracked;

/// What a tracked object and the references to it share. It outlives the object for as long as one of them remains.
struct Lifeline {
    Tracked* object = nullptr;
    std::uint32_t holders = 1;

    static void Release(Lifeline* lifeline);
};

/// The base of anything that a `Ref` can point at or that can own a `Callback`. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsAlive() const { return mLifeline->object != nullptr; }

protected:
    /// Makes every reference read as empty from now on, ahead of the destructor.
    void Expire() { mLifeline->object = nullptr; }

private:
    template <class T>
    friend class Ref;

    Lifeline* mLifeline;
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that reads as empty once its object is destroyed. Using an empty one throws, which ends the running
/// callback and is logged. `T` may be incomplete, or an interface that a tracked class implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, LifelineOf(object)) {}
    Ref(const Ref& other) : Ref(other.mObject, other.mLifeline) {}
    Ref(Ref&& other) noexcept
        : mObject(std::exchange(other.mObject, nullptr)), mLifeline(std::exchange(other.mLifeline, nullptr))
    {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get(), other.mLifeline) {}
    ~Ref() { Lifeline::Release(mLifeline); }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(mObject, other.mObject);
        std::swap(mLifeline, other.mLifeline);
        return *this;
    }

    T* Get() const { return mLifeline && mLifeline->object ? mObject : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        T* object = Get();
        if (!object)
            ThrowEmptyRef();
        return object;
    }

    /// The object as its tracked base, which needs no complete `T`.
    Tracked* Identity() const { return mLifeline ? mLifeline->object : nullptr; }
    /// Whether this was ever pointed at an object, living or not.
    bool WasSet() const { return mLifeline != nullptr; }

private:
    template <class U>
    friend class Ref;

    Ref(T* object, Lifeline* lifeline) : mObject(object), mLifeline(lifeline)
    {
        if (mLifeline)
            ++mLifeline->holders;
    }

    static Lifeline* LifelineOf(T* object)
    {
        const Tracked* tracked = dynamic_cast<const Tracked*>(object);
        return tracked ? tracked->mLifeline : nullptr;
    }

    T* mObject = nullptr;
    Lifeline* mLifeline = nullptr;
};

/// A reference that content may leave unset. The packer refuses an unset plain `Ref` field.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

} // namespace engine

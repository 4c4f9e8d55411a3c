#pragma once

#include "engine/core/Reflect.h"

#include <memory>

namespace engine {

class Animator;

/// Work done at the boundaries of an animator's state. A subclass describes its fields as a component does and says
/// `REGISTER_STATE_BEHAVIOUR`. Each animator has its own copies.
class StateBehaviour {
public:
    using Maker = std::function<std::unique_ptr<StateBehaviour>()>;
    using Reader = Maker (*)(const Value& fields, ReadContext&);

    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&) {}
    /// As the transition out begins.
    virtual void OnStateExit(Animator&) {}

    static bool Register(std::string_view name, Reader reader);
    /// Throws `DataError` for a name that is not registered.
    static Maker Read(std::string_view name, const Value& fields, ReadContext& context);
};
BOOST_DESCRIBE_STRUCT(StateBehaviour, (), ())

namespace detail {

template <class T>
StateBehaviour::Maker ReadStateBehaviour(const Value& fields, ReadContext& context)
{
    T prototype;
    Read(fields, prototype, context);
    return [prototype] { return std::make_unique<T>(prototype); };
}

} // namespace detail

} // namespace engine

#define REGISTER_STATE_BEHAVIOUR(Class)                                                                                \
    [[maybe_unused]] static const bool kRegistered##Class =                                                            \
        ::engine::StateBehaviour::Register(#Class, &::engine::detail::ReadStateBehaviour<Class>);

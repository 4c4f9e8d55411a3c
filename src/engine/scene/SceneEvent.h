#pragma once

#include "engine/scene/ComponentType.h"

namespace engine {

/// A call that content wrote: `Dialog.Close`, `Shop.Open(2)` or `Panel/Inner:Shop.Open(2)`. Without a path, the
/// component is the nearest one on the object or its ancestors, else the first in the file.
struct Operation {
    Ref<Component> target;
    const OperationType* type = nullptr;
    /// When set, it is passed in place of the event's own argument.
    std::optional<Value> argument;

    void Call(const Value& eventArgument) const;
    void VisitRefs(RefVisitor& visitor) { engine::VisitRefs(target, visitor); }
};

/// One operation or a list of them.
std::vector<Operation> ReadOperations(const Value& value, ReadContext& context, bool eventHasArgument);

/// An event, of at most one argument, that content can bind operations to. They run before the handlers that code
/// added, and only they are copied into a clone.
template <class... Argument>
class SceneEvent : public Event<Argument...> {
public:
    SceneEvent() = default;
    SceneEvent(const SceneEvent& other) : Event<Argument...>(), operations(other.operations) {}
    SceneEvent& operator=(const SceneEvent& other)
    {
        operations = other.operations;
        return *this;
    }

    void Raise(Argument... argument) const
    {
        for (const Operation& operation : std::vector(operations))
            operation.Call(Value(ToValue(argument)...));
        Event<Argument...>::Raise(argument...);
    }

    void VisitRefs(RefVisitor& visitor) { engine::VisitRefs(operations, visitor); }

    std::vector<Operation> operations;
};

template <class... Argument>
struct Codec<SceneEvent<Argument...>> {
    static void Read(const Value& value, SceneEvent<Argument...>& event, ReadContext& context)
    {
        event.operations = ReadOperations(value, context, sizeof...(Argument) > 0);
    }
};

} // namespace engine

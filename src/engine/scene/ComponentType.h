#pragma once

#include "engine/content/AssetLibrary.h"
#include "engine/scene/Component.h"

#include <typeindex>

namespace engine {

/// Sees each `Ref` in a field, for remapping a clone and for finding required ones that are unset.
class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    /// Returns what the reference should point at from now on.
    virtual Tracked* Visit(Tracked* target, bool required) = 0;
};

namespace detail {

template <class T>
void VisitRef(Ref<T>& ref, RefVisitor& visitor, bool required)
{
    if (Tracked* target = visitor.Visit(ref.Identity(), required); target != ref.Identity())
        ref = dynamic_cast<T*>(target);
}

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

} // namespace detail

/// Looks through containers and described structs. Any other type that holds references has a `VisitRefs` member.
template <class T>
void VisitRefs(T& field, RefVisitor& visitor)
{
    if constexpr (detail::kIsA<T, Ref> || detail::kIsA<T, OptionalRef>) {
        detail::VisitRef(field, visitor, detail::kIsA<T, Ref>);
    } else if constexpr (requires { field.VisitRefs(visitor); }) {
        field.VisitRefs(visitor);
    } else if constexpr (Described<T>) {
        ForEachField<T>([&](const char*, auto pointer) { VisitRefs(field.*pointer, visitor); });
    } else if constexpr (detail::kIsA<T, std::optional>) {
        if (field)
            VisitRefs(*field, visitor);
    } else if constexpr (detail::kIsA<T, std::map>) {
        for (auto& entry : field)
            VisitRefs(entry.second, visitor);
    } else if constexpr (requires { requires std::is_class_v<std::remove_reference_t<decltype(*field.data())>>; }) {
        for (auto& item : field)
            VisitRefs(item, visitor);
    }
}

struct FieldType {
    std::string_view name;
    const std::type_info* type;
    void* (*address)(Component&);
    void (*read)(const Value&, void*, ReadContext&);
    void (*copy)(const void* from, void* to);
    void (*visitRefs)(void*, RefVisitor&);
};

/// A described method that content can call. It takes no argument, or one that can be read from a `Value`.
struct OperationType {
    std::string_view name;
    bool takesArgument;
    void (*call)(Component&, const Value& argument);
    /// Throws the `DataError` that `call` would throw for this argument.
    void (*checkArgument)(const Value& argument);
};

/// What a component class's one description gives to loading, cloning and checking.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*create)();
    std::vector<FieldType> fields;
    std::vector<OperationType> operations;

    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(std::type_index type);
    static bool Register(std::type_index type, ComponentType description);

    const FieldType* FindField(std::string_view written) const;
    const OperationType* FindOperation(std::string_view wanted) const;
    /// A new component with the described fields of the original; its other state starts afresh.
    std::unique_ptr<Component> Copy(Component& original) const;
};

namespace detail {

template <class Field>
struct FieldOperations {
    static void Copy(const void* from, void* to) { *static_cast<Field*>(to) = *static_cast<const Field*>(from); }
    static void Visit(void* field, RefVisitor& visitor) { VisitRefs(*static_cast<Field*>(field), visitor); }
};

template <class T, auto Pointer>
void* AddressOf(Component& component)
{
    return &(static_cast<T&>(component).*Pointer);
}

template <class T, auto Pointer>
FieldType DescribeField(std::string_view name)
{
    using Field = std::remove_reference_t<decltype(std::declval<T&>().*Pointer)>;
    using Operations = FieldOperations<Field>;
    return {name, &typeid(Field), &AddressOf<T, Pointer>, &ReadErased<Field>, &Operations::Copy, &Operations::Visit};
}

template <class Result, class Owner, class Argument>
std::decay_t<Argument> ArgumentOf(Result (Owner::*)(Argument));

template <class T, auto Method>
void CallOperation(Component& component, [[maybe_unused]] const Value& argument)
{
    if constexpr (std::is_invocable_v<decltype(Method), T&>)
        (static_cast<T&>(component).*Method)();
    else
        (static_cast<T&>(component).*Method)(FromValue<decltype(ArgumentOf(Method))>(argument));
}

template <class T, auto Method>
void CheckArgument([[maybe_unused]] const Value& argument)
{
    if constexpr (!std::is_invocable_v<decltype(Method), T&>)
        FromValue<decltype(ArgumentOf(Method))>(argument);
}

template <class T, template <class...> class List, class... Fields, class... Operations>
bool RegisterComponent(std::string_view name, List<Fields...>, List<Operations...>)
{
    return ComponentType::Register(
        typeid(T),
        {name,
         []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
         {DescribeField<T, Fields::pointer>(Fields::name)...},
         {OperationType{Operations::name, !std::is_invocable_v<decltype(Operations::pointer), T&>,
                        &CallOperation<T, Operations::pointer>, &CheckArgument<T, Operations::pointer>}...}});
}

} // namespace detail

} // namespace engine

/// Lets content name a described component class. Say it once, in the class's source file.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::detail::RegisterComponent<Class>(                \
        #Class, ::engine::detail::MembersOf<Class, 0>(),                                                               \
        ::engine::detail::MembersOf<Class, ::boost::describe::mod_function>());

/*
 * Holds the one registry of component classes, looked up by name when content is read and by C++
 * class when a live component is asked for its type. Both indexes lead to the same
 * `ComponentType`, so its address can stand for the class.
 */
#include "engine/scene/ComponentType.h"

#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::map<std::string_view, ComponentType> byName;
    /// Keyed by the address of the class's name, which is cheaper to hash than the name.
    std::unordered_map<const char*, const ComponentType*> byClass;
};

Registry& Types()
{
    // Built on first call, so registrations made during static initialisation find it ready
    // whatever their order.
    static Registry registry;
    return registry;
}

} // namespace

const ComponentType* ComponentType::Named(std::string_view name)
{
    const auto found = Types().byName.find(name);
    return found != Types().byName.end() ? &found->second : nullptr;
}

const ComponentType* ComponentType::Of(std::type_index type)
{
    const auto found = Types().byClass.find(type.name());
    return found != Types().byClass.end() ? found->second : nullptr;
}

bool ComponentType::Register(std::type_index type, ComponentType description)
{
    // Taken before the move below. The map's key is this view too, so its text must outlive the
    // registry, as a literal does.
    const std::string_view name = description.name;
    const auto [place, added] = Types().byName.emplace(name, std::move(description));
    if (!added)
        throw std::logic_error(fmt::format("two components are named {}", name));
    // Map nodes stay put, so this pointer survives later registrations.
    Types().byClass[type.name()] = &place->second;
    return true;
}

const FieldType* ComponentType::FindField(std::string_view written) const
{
    const auto found = std::ranges::find_if(fields, [&](const auto& field) { return NamesField(written, field.name); });
    return found != fields.end() ? &*found : nullptr;
}

const OperationType* ComponentType::FindOperation(std::string_view wanted) const
{
    const auto found = std::ranges::find(operations, wanted, &OperationType::name);
    return found != operations.end() ? &*found : nullptr;
}

std::unique_ptr<Component> ComponentType::Copy(Component& original) const
{
    std::unique_ptr<Component> copy = create();
    // The copy has not been created yet, so this only stores the flag and runs no hook.
    copy->SetEnabled(original.IsEnabled());
    for (const FieldType& field : fields)
        field.copy(field.address(original), field.address(*copy));
    return copy;
}

} // namespace engine

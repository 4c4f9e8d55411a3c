#include "engine/scene/SceneEvent.h"

#include "engine/content/ContentReader.h"

namespace engine {
namespace {

Component* ComponentOfType(const SceneObject& object, const ComponentType& type)
{
    for (const auto& component : object.Components()) {
        if (component->Type() == &type)
            return component.get();
    }
    return nullptr;
}

Component* NearestOfType(const ContentReader& reader, const ComponentType& type)
{
    Component* found = nullptr;
    for (const SceneObject* object = reader.object; object && !found; object = object->Parent())
        found = ComponentOfType(*object, type);
    if (reader.scope) {
        reader.scope->Walk(Search::IncludeInactive,
                           [&](const SceneObject& object) { found = found ? found : ComponentOfType(object, type); });
    }
    return found;
}

Operation ReadOperation(std::string text, ContentReader& reader, bool eventHasArgument)
{
    Operation operation;
    if (const std::size_t open = text.find('('); open != std::string::npos && text.ends_with(')')) {
        operation.argument = Value::Scalar(text.substr(open + 1, text.size() - open - 2));
        text.erase(open);
    }
    const std::size_t dot = text.rfind('.');
    const std::size_t colon = text.find(':');
    const std::size_t typeStart = colon == std::string::npos ? 0 : colon + 1;
    const ComponentType* type = ComponentType::Named(text.substr(typeStart, dot - typeStart));
    if (!type || dot == std::string::npos)
        throw DataError(fmt::format("'{}' names no component's operation", text));
    operation.type = type->FindOperation(text.substr(dot + 1));
    if (!operation.type)
        throw DataError(fmt::format("unknown operation '{}'", text));
    if (operation.type->takesArgument && !operation.argument && !eventHasArgument)
        throw DataError(fmt::format("'{}' needs an argument", text));
    operation.target = typeStart > 0 ? ComponentOfType(reader.ResolveObject(text.substr(0, colon)), *type)
                                     : NearestOfType(reader, *type);
    if (!operation.target)
        throw DataError(fmt::format("there is no {} for '{}' to call", type->name, text));
    return operation;
}

} // namespace

void Operation::Call(const Value& eventArgument) const
{
    if (target)
        type->call(*target, argument ? *argument : eventArgument);
}

std::vector<Operation> ReadOperations(const Value& value, ReadContext& context, bool eventHasArgument)
{
    std::vector<Operation> operations;
    for (const Value& call : value.IsText() ? std::vector{value} : value.Items())
        operations.push_back(ReadOperation(call.AsText(), ContentReader::From(context), eventHasArgument));
    return operations;
}

} // namespace engine

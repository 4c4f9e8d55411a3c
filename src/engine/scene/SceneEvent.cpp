/*
 * Turns operations written in content, such as `Panel/Inner:Shop.Open(2)`, into bound calls.
 * `ReadOperations` takes one text or a list and hands the texts to `ReadOperation`, which settles
 * type, operation, argument and target in that order and throws a `DataError` at the first that
 * fails. `Operation::Call` later runs the result with its own argument or the event's.
 */
#include "engine/scene/SceneEvent.h"

#include "engine/content/ContentReader.h"
#include "engine/scene/ComponentLookup.h"

namespace engine {
namespace {

Operation ReadOperation(std::string text, ContentReader& reader, bool eventHasArgument)
{
    Operation operation;
    // `Shop.Open(2)` has its parenthesis at 9, so one character from index 10 becomes the argument
    // and `Shop.Open` stays. `Shop.Open()` still sets an argument, made from empty text.
    if (const std::size_t open = text.find('('); open != std::string::npos && text.ends_with(')')) {
        operation.argument = Value::Scalar(text.substr(open + 1, text.size() - open - 2));
        text.erase(open);
    }
    // The argument is cut off before this search, so the dot in `Shop.Open(2.5)` cannot be taken
    // for the one before the operation.
    const std::size_t dot = text.rfind('.');
    const std::size_t colon = text.find(':');
    const std::size_t typeStart = colon == std::string::npos ? 0 : colon + 1;
    // Without a dot the length wraps to a huge number and `substr` takes the rest of the text; the
    // check below then throws.
    const ComponentType* type = ComponentType::Named(text.substr(typeStart, dot - typeStart));
    if (!type || dot == std::string::npos)
        throw DataError(fmt::format("'{}' names no component's operation", text));
    operation.type = type->FindOperation(text.substr(dot + 1));
    if (!operation.type)
        throw DataError(fmt::format("unknown operation '{}'", text));
    if (operation.type->takesArgument && !operation.argument && !eventHasArgument)
        throw DataError(fmt::format("'{}' needs an argument", text));
    if (!operation.type->takesArgument && operation.argument)
        throw DataError(fmt::format("'{}' takes no argument", text));
    if (operation.argument)
        operation.type->checkArgument(*operation.argument);
    operation.target = typeStart > 0 ? ComponentOfType(reader.ResolveObject(text.substr(0, colon)), *type)
                                     : NearestOfType(reader.object, reader.scope, *type);
    if (!operation.target)
        throw DataError(fmt::format("there is no {} for '{}' to call", type->name, text));
    return operation;
}

} // namespace

void Operation::Call(const Value& eventArgument) const
{
    // A target that is gone by now makes the call do nothing.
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

/*
 * Keeps a table from names to readers, filled by registration and searched when a state's
 * behaviours are read.
 */
#include "engine/animation/StateBehaviour.h"

namespace engine {
namespace {

std::map<std::string_view, StateBehaviour::Reader>& Readers()
{
    // Built on first use, so registrations from other files' static initialisers find it ready.
    static std::map<std::string_view, StateBehaviour::Reader> readers;
    return readers;
}

} // namespace

bool StateBehaviour::Register(std::string_view name, Reader reader)
{
    // A name already present keeps its first reader, and the result is false.
    return Readers().emplace(name, reader).second;
}

StateBehaviour::Maker StateBehaviour::Read(std::string_view name, const Value& fields, ReadContext& context)
{
    const auto found = Readers().find(name);
    if (found == Readers().end())
        throw DataError(fmt::format("unknown state behaviour '{}'", name));
    return found->second(fields, context);
}

} // namespace engine

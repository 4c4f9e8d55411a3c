/*
 * Gathers faults while content is read and resolves the object paths found in it. Loaders get it
 * as a plain ReadContext, and From recovers the reader behind that. Fail only records, so whoever
 * runs the read must call ThrowIfFailed at the end, or the faults go unnoticed.
 */
#include "engine/content/ContentReader.h"

#include "engine/scene/Component.h"

namespace engine {
namespace {

/// The match that lies least deep, so that a part of a nested template does not hide a name of the file itself.
SceneObject* FindShallowest(SceneObject& root, std::string_view path)
{
    std::vector<SceneObject*> queue{&root};
    // Goes breadth first, asking each object for the path before queueing its children. It loops
    // by index because push_back may move the vector's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject& object = *queue[i];
        if (SceneObject* found = object.FindChild(path))
            return found;
        for (int child = 0; child < object.ChildCount(); ++child)
            queue.push_back(&object.Child(child));
    }
    return nullptr;
}

} // namespace

ContentReader& ContentReader::From(ReadContext& context)
{
    auto* reader = dynamic_cast<ContentReader*>(&context);
    if (!reader)
        throw DataError("only content can refer to assets and objects");
    return *reader;
}

void ContentReader::Fail(const Value& at, std::string_view message)
{
    const std::string fault = fmt::format("{}:{}: {}", file, at.Line(), message);
    // The same fault can be met more than once, and is listed once.
    if (std::ranges::count(mFaults, fault) == 0)
        mFaults.push_back(fault);
}

void ContentReader::UnknownField(const Value::Member& member)
{
    Fail(member.value, fmt::format("unknown field '{}'", member.name));
}

void ContentReader::Mention(std::string_view category, const Value& name)
{
    // Spares the formatting when nobody listens.
    if (library.OnMention.Count() > 0)
        library.OnMention.Raise(category, name.AsText(), fmt::format("{}:{}", file, name.Line()));
}

void ContentReader::ThrowIfFailed() const
{
    if (!mFaults.empty())
        throw DataError(fmt::format("{}", fmt::join(mFaults, "\n")));
}

SceneObject& ContentReader::ResolveObject(std::string_view path) const
{
    // "/ui/button" loads the template "ui/button". Other paths depend on scope or object, and when
    // the one needed is null the path counts as not found.
    if (path.starts_with('/'))
        return *library.LoadTemplate(path.substr(1));
    SceneObject* found = nullptr;
    if (path == "self")
        found = object;
    else if (path == ".")
        found = scope;
    else if (path.starts_with("self/"))
        found = object ? FindShallowest(*object, path.substr(path.find('/') + 1)) : nullptr;
    else if (scope)
        found = FindShallowest(*scope, path);
    if (!found)
        throw DataError(fmt::format("there is no object '{}'", path));
    return *found;
}

} // namespace engine

#pragma once

#include "engine/core/Reflect.h"

#include <functional>
#include <source_location>

namespace engine {

class World;

/// Says whether a name of a category exists, in a world whose assets are all of the content.
using NameCheck = bool (*)(World& world, const std::string& name);
/// In a category with no check of its own, a name must be the key of an asset.
bool RegisterNameCheck(std::string_view category, NameCheck check);
bool NameExists(World& world, std::string_view category, const std::string& name);

/// Names that the code asks the content for, as one declaration gives them.
struct NamesInCode {
    std::string category;
    /// The declaration's "file:line".
    std::string place;
    /// Every name that it can give, in a world that has all of the content.
    std::function<std::vector<std::string>(World&)> names;
};
/// All the `NameInCode`s and `NamePatternInCode`s of the program, for the packer to look up.
const std::vector<NamesInCode>& DeclaredNames();

namespace detail {
void Declare(std::string_view category, const std::source_location& where,
             std::function<std::vector<std::string>(World&)> names);
}

/// A sound, a song, an audio event or a sprite that the code asks for by name. Declared once at namespace scope, so
/// that the packer refuses content that lacks it, naming this declaration.
template <Category Of>
class NameInCode {
public:
    explicit NameInCode(std::string name, const std::source_location& where = std::source_location::current())
        : mName(std::move(name))
    {
        detail::Declare(Of.name, where, [name = mName](World&) { return std::vector{name}; });
    }

    const std::string& Name() const { return mName; }
    operator std::string_view() const { return mName; }

private:
    std::string mName;
};

/// Names that the code makes from a pattern such as "medal_{}" and an id. `ids` gives every id that can fill it, read
/// from the content where they come from there, and the packer refuses content that lacks any of the names.
template <Category Of, class Id>
class NamePatternInCode {
public:
    using Ids = std::vector<Id> (*)(World& world);

    NamePatternInCode(std::string pattern, Ids ids, const std::source_location& where = std::source_location::current())
        : mPattern(std::move(pattern))
    {
        detail::Declare(Of.name, where, [pattern = mPattern, ids](World& world) {
            std::vector<std::string> names;
            for (const Id& id : ids(world))
                names.push_back(fmt::format(fmt::runtime(pattern), id));
            return names;
        });
    }

    std::string operator()(const Id& id) const { return fmt::format(fmt::runtime(mPattern), id); }

private:
    std::string mPattern;
};

} // namespace engine

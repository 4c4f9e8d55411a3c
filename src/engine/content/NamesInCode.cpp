/*
 * Gathers the names that the code declares and the checks for their categories, so that a tool can
 * go through DeclaredNames and ask NameExists about each name.
 */
#include "engine/content/NamesInCode.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

std::map<std::string, NameCheck, std::less<>>& NameChecks()
{
    // Made at first use, because namespace-scope objects in other source files may register before
    // a plain global here would exist.
    static std::map<std::string, NameCheck, std::less<>> checks;
    return checks;
}

std::vector<NamesInCode>& Declared()
{
    static std::vector<NamesInCode> declared;
    return declared;
}

/// From the project's root, as messages give places.
std::string PlaceOf(const std::source_location& where)
{
    const std::string_view file = where.file_name();
    const std::size_t root = file.rfind("/src/");
    return fmt::format("{}:{}", root == file.npos ? file : file.substr(root + 1), where.line());
}

} // namespace

bool RegisterNameCheck(std::string_view category, NameCheck check)
{
    // The first check of a category stays; a second one is not taken and gives false.
    return NameChecks().emplace(category, check).second;
}

bool NameExists(World& world, std::string_view category, const std::string& name)
{
    const auto check = NameChecks().find(category);
    return check != NameChecks().end() ? check->second(world, name) : world.Assets().Has(name);
}

const std::vector<NamesInCode>& DeclaredNames()
{
    return Declared();
}

void detail::Declare(std::string_view category, const std::source_location& where,
                     std::function<std::vector<std::string>(World&)> names)
{
    Declared().push_back({std::string(category), PlaceOf(where), std::move(names)});
}

} // namespace engine

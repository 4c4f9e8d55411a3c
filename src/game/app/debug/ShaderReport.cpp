/*
 * Compares the loaded shaders with the names remembered from earlier calls and writes a report
 * when there is news. Update sorts the names, Learn adds them to the remembered sets, and Section
 * lays out each list. Names are not removed from the sets, so a shader that is loaded again later
 * is not news.
 */
#include "game/app/debug/ShaderReport.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

/// Gives those that were not known yet.
Names Learn(std::set<std::string>& known, Names names)
{
    // insert reports false for a known name, which drops it. A name repeated within the list also
    // survives only once.
    std::erase_if(names, [&known](const std::string& name) { return !known.insert(name).second; });
    return names;
}

std::string Section(const Names& lines, std::string_view heading)
{
    std::string text = fmt::format("{} {} \n", lines.size(), heading);
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

std::optional<std::string> ShaderReport::Update(const std::vector<LoadedShader>& shaders)
{
    Names listing;
    Names names;
    Names duplicates;
    for (const LoadedShader& shader : shaders) {
        listing.push_back(fmt::format("{} {}", shader.name, shader.id));
        (std::ranges::count(names, shader.name) ? duplicates : names).push_back(shader.name);
    }

    // Counted before Learn adds to the sets. A first call with A, A, B starts its report with "(0
    // + 2 | 0 + 1)".
    const std::size_t oldNames = shaderNames.size();
    const std::size_t oldDuplicates = duplicatedShaderNames.size();
    const Names newNames = Learn(shaderNames, names);
    const Names newDuplicates = Learn(duplicatedShaderNames, duplicates);
    if (newNames.empty() && newDuplicates.empty())
        return std::nullopt;

    return fmt::format("({} + {} | {} + {})  ", oldNames, newNames.size(), oldDuplicates, newDuplicates.size()) +
           Section(newDuplicates, "New Duplicated Shaders") + Section(newNames, "New Shaders") +
           Section(listing, "Shaders") + Section(duplicates, "Duplicated Shaders");
}

} // namespace game

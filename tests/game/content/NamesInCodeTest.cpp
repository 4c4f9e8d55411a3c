#include "engine/content/Localization.h"
#include "engine/core/Files.h"
#include "support/PackedContentTest.h"

#include <regex>
#include <sstream>

namespace game {
namespace {

const std::filesystem::path kProject = PROJECT_FOLDER;

/// Each name, with a file that uses it.
using Names = std::map<std::string, std::string>;

/// The literals in the game's code from each `opening` to the next `closing`. A format with `{}` is not a name.
Names LiteralsBetween(std::initializer_list<std::string_view> openings, std::string_view closing)
{
    const std::regex literal(R"re("([^"]*)")re");
    Names names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(kProject / "src/game")) {
        const std::string code = file.is_regular_file() ? ReadFileOrThrow(file.path()) : "";
        for (const std::string_view opening : openings) {
            for (auto at = code.find(opening); at != code.npos; at = code.find(opening, at + 1)) {
                const std::string span = code.substr(at, code.find(closing, at) - at);
                for (std::sregex_iterator match(span.begin(), span.end(), literal), end; match != end; ++match) {
                    if (match->length(1) > 0 && match->str(1).find('{') == std::string::npos)
                        names.emplace(match->str(1), file.path().filename().string());
                }
            }
        }
    }
    return names;
}

/// Adds the names of the effects that the scene registries in a document hold.
void CollectEffectNames(const Value& node, std::set<std::string>& names)
{
    if (!node.IsMap())
        return;
    if (const Value* registry = node.Find("SceneAssetManager")) {
        if (const Value* effects = registry->Find("effects")) {
            for (const Value& key : effects->Items())
                names.insert(std::filesystem::path(key.AsText()).filename().string());
        }
    }
    for (const auto& [name, child] : node.Members())
        CollectEffectNames(child, names);
}

/// Adds the parameters that the animator controllers anywhere in a document declare.
void CollectAnimatorParameters(const Value& node, std::set<std::string>& names)
{
    if (!node.IsMap())
        return;
    if (const Value* parameters = node.Find("parameters"); parameters && parameters->IsMap()) {
        for (const auto& [name, kind] : parameters->Members())
            names.insert(name);
    }
    for (const auto& [name, child] : node.Members())
        CollectAnimatorParameters(child, names);
}

using NamesInCode = PackedContentTest;

TEST_F(NamesInCode, EveryTextTheCodeAsksForIsInTheStringTables)
{
    // A key as the first argument, either key of a choice there, and the detail of an error screen. A key that the
    // code puts together from parts is not seen here.
    const std::string call = R"re(\b(?:UIString|MessageOr|ShowTexts|ShowPopup|Fail)\(\s*)re";
    const std::string key = R"re("([A-Z][A-Za-z0-9]*)"\s*)re";
    const std::regex patterns[] = {std::regex(call + key + "[,)]"),
                                   std::regex(call + R"re([^;"()]*\?\s*)re" + key + ":\\s*" + key + "[,)]"),
                                   std::regex(R"re(\bShowTexts\(\s*"[^"]*",\s*)re" + key + "\\)")};
    Names keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(kProject / "src/game")) {
        std::istringstream code(file.is_regular_file() ? ReadFileOrThrow(file.path()) : "");
        for (std::string line; std::getline(code, line);) {
            line = line.substr(0, line.find("//"));
            // Most lines name no text, and the patterns are slow.
            if (line.find('"') == line.npos)
                continue;
            for (const std::regex& pattern : patterns) {
                for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match) {
                    for (std::size_t group = 1; group < match->size(); ++group)
                        keys.emplace(match->str(group), file.path().filename().string());
                }
            }
        }
    }
    ASSERT_GT(keys.size(), 100u);
    for (const auto& [name, file] : keys)
        EXPECT_TRUE(world.Get<Localization>().Find(name)) << file << " shows the text of " << name;
}

TEST_F(NamesInCode, EveryEffectOfTheMatchIsInTheGameScene)
{
    // The match plays its effects by name, and a name that the scene lacks plays nothing, silently.
    std::set<std::string> offered;
    CollectEffectNames(Value::LoadYaml(kProject / "assets/match/Game.scene.yaml"), offered);
    Names names = LiteralsBetween({"PlayEffectNetworked(", "PlayEffectLocally(", "PlayOverlay("}, ";");
    names.merge(LiteralsBetween({"kPickups[] = "}, "};"));
    ASSERT_FALSE(names.empty());
    for (const auto& [name, file] : names)
        EXPECT_TRUE(offered.contains(name)) << file << " plays " << name;
}

TEST_F(NamesInCode, EveryAnimationParameterTheCodeSetsIsDeclared)
{
    // An animator ignores a parameter that its controller lacks, so a misspelt trigger would just never fire.
    std::set<std::string> declared;
    for (const auto& file : std::filesystem::recursive_directory_iterator(kProject / "assets")) {
        if (file.path().extension() == ".yaml")
            CollectAnimatorParameters(Value::LoadYaml(file.path()), declared);
    }
    Names names = LiteralsBetween({"SetAnimationTrigger(", "SetAnimationBool(", "SetTrigger(", "ResetTrigger(",
                                   "SetBool(\"", "SetInt(\"", "SetFloat(\""},
                                  ")");
    ASSERT_FALSE(names.empty());
    // A menu panel and a laser of the prototype kit are told to go if their animators can show it.
    for (const char* optional : {"Hide", "doDisable"})
        names.erase(optional);
    // A name with an underscore in front is a material's.
    std::erase_if(names, [](const auto& entry) { return entry.first.starts_with('_'); });
    for (const auto& [name, file] : names)
        EXPECT_TRUE(declared.contains(name)) << file << " sets " << name;
}

} // namespace
} // namespace game

/*
 * Reads YAML into a Value tree and notes on each value the line it came from. FromLibrary reports
 * its own faults as YAML exceptions with a mark, so ParseYaml can turn them and the parser's into
 * one form of DataError, "source:line: reason".
 */
#include "engine/core/Value.h"
#include "engine/core/Files.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

constexpr int kDeepestNesting = 128;

Value FromLibrary(const YAML::Node& node, int depth)
{
    if (depth > kDeepestNesting)
        throw YAML::Exception(node.Mark(), "the document is nested too deeply");
    Value value;
    if (node.IsScalar()) {
        // The library tags a quoted scalar with "!". So "12" in quotes stays a text, while a bare
        // 12 goes through Scalar and becomes an integer.
        const bool quoted = node.Tag() == "!";
        value = quoted ? Value(node.Scalar()) : Value::Scalar(node.Scalar());
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node)
            value.Append(FromLibrary(item, depth + 1));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& member : node) {
            const std::string& name = member.first.Scalar();
            if (value.Find(name))
                throw YAML::Exception(member.first.Mark(), fmt::format("'{}' is given twice", name));
            // Marks count lines from 0. The member gets the line of its name, which replaces the
            // one the recursive call set from the value.
            value.Set(name, FromLibrary(member.second, depth + 1)).SetLine(member.first.Mark().line + 1);
        }
    }
    value.SetLine(node.Mark().line + 1);
    return value;
}

} // namespace

Value Value::ParseYaml(const std::string& yaml, std::string_view source)
{
    try {
        return FromLibrary(YAML::Load(yaml), 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", source, error.mark.line + 1, error.msg));
    }
}

Value Value::LoadYaml(const std::filesystem::path& file)
{
    const std::optional<std::string> yaml = ReadFile(file);
    if (!yaml)
        throw DataError(fmt::format("{}: the file cannot be read", file.string()));
    return ParseYaml(*yaml, file.string());
}

} // namespace engine

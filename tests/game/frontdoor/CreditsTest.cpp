#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace game {
namespace {

/// The lines of one of the project's files.
std::vector<std::string> LinesOf(const std::string& file)
{
    std::vector<std::string> lines;
    std::ifstream stream(PROJECT_FOLDER "/" + file);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(Credits, NameEveryLibraryAndFontThatIsInstalledWithItsLicence)
{
    // A package's name without its prefix, version and suffix, or else what the roll calls it.
    const std::regex package(
        "(?:lib([a-z-]+?)-?[0-9.]*(-[a-z]+)?-dev|fonts-([a-z]+).*|(.+)-soundfont|([a-z-]+).*-dev)");
    const std::map<std::string, std::string> namesInRoll = {
        {"avcodec", "FFmpeg"},   {"avformat", "FFmpeg"}, {"avutil", "FFmpeg"},     {"swresample", "FFmpeg"},
        {"swscale", "FFmpeg"},   {"egl", "Mesa"},        {"gles", "Mesa"},         {"gtest", "GoogleTest"},
        {"gmock", "GoogleTest"}, {"ssl", "OpenSSL"},     {"nlohmann-json", "JSON"}};
    const std::regex licence("licen[cs]e|GPL|public domain", std::regex::icase);
    const std::vector<std::string> roll = LinesOf("assets/strings/credits.yaml");

    int checked = 0;
    for (const std::string& line : LinesOf("packages.txt")) {
        std::smatch parts;
        if (!std::regex_match(line, parts, package))
            continue;
        const std::string stem = parts.format("$1$3$4$5");
        const std::regex name(namesInRoll.contains(stem) ? namesInRoll.at(stem) : stem, std::regex::icase);
        const auto entry = std::ranges::find_if(roll, [&](const auto& text) { return std::regex_search(text, name); });
        // Its licence is on its own line, or closes its paragraph.
        EXPECT_TRUE(std::any_of(entry, std::find(entry, roll.end(), ""), [&](const auto& text) {
            return std::regex_search(text, licence);
        })) << line;
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

} // namespace
} // namespace game

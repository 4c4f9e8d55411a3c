/*
 * Searches the project's templates and sources for palette colours written out as codes, and fails
 * with a list of the places found. Both searches turn AppColors values into lower-case hex text
 * and compare it with what is written: one walks parsed YAML, the other matches source lines with
 * a regular expression. Results name file and line, so a failure points at the place to change.
 * The last test spawns the spinner and compares its ring with the palette's yellow.
 */
#include "engine/core/Files.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/AppColors.h"
#include "support/PackedContentTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace game {
namespace {

// PROJECT_FOLDER comes from the build. Both searches read the source tree below it, so that tree
// has to be there when the tests run.
const std::filesystem::path kProject = PROJECT_FOLDER;

std::string HexOf(const Color& color)
{
    // Rounds to the nearest step, so a channel stored as a little less than 51 / 255 still gives
    // 33 in hex and not 32.
    const auto part = [](float value) { return int(std::lround(value * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", part(color.r), part(color.g), part(color.b));
}

/// A colour as content writes it, without an alpha that changes nothing.
std::string Written(std::string color)
{
    // The unsigned type matters, because tolower is undefined for negative values other than EOF.
    std::ranges::transform(color, color.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // "#FFCC00FF" becomes "#ffcc00", while "#ffcc0080" keeps its alpha and so equals no six-digit
    // palette entry.
    return color.size() == 9 && color.ends_with("ff") ? color.substr(0, 7) : color;
}

/// Adds, as "file:line", each widget of a document that is given one of the colours by its own code.
void CollectPaletteCodes(const Value& node, const std::string& file, std::string_view widget,
                         const std::set<std::string>& palette, std::vector<std::string>& found)
{
    if (!node.IsMap())
        return;
    for (const auto& [name, child] : node.Members()) {
        // A colour counts only when it stands directly under the widget's own key, as in "Image:
        // {color: ...}".
        const Value* color = name == widget && child.IsMap() ? child.Find("color") : nullptr;
        if (color && color->IsText() && palette.contains(Written(color->AsText())))
            found.push_back(fmt::format("{}:{} {}", file, color->Line(), color->AsText()));
        // Goes down into each child, including the widget just checked, so nested objects are
        // searched at any depth of maps.
        CollectPaletteCodes(child, file, widget, palette, found);
    }
}

std::vector<std::string> PaletteCodes(std::string_view widget, std::initializer_list<Color> colors)
{
    std::set<std::string> palette;
    for (const Color& color : colors)
        palette.insert(HexOf(color));
    std::vector<std::string> found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(kProject / "assets")) {
        if (file.path().extension() == ".yaml") {
            const std::string name = std::filesystem::relative(file.path(), kProject).string();
            CollectPaletteCodes(Value::LoadYaml(file.path()), name, widget, palette, found);
        }
    }
    return found;
}

TEST(Palette, TemplatesTakeThePalettesColoursFromItsSetters)
{
    using C = AppColors;
    // An image is checked against the button colours alone, so one that uses a text colour such as
    // textBlue is not listed.
    EXPECT_THAT(PaletteCodes("Image", {C::buttonGreen, C::buttonRed, C::buttonGrey, C::buttonYellow}),
                ::testing::IsEmpty())
        << "an image in a colour of the buttons takes it from an AppColorSetter";
    EXPECT_THAT(PaletteCodes("Text", {C::buttonGreen, C::textLightRed, C::buttonRed, C::textGrey, C::buttonOrange,
                                      C::textBlue, C::textLightGreen, C::textYellow}),
                ::testing::IsEmpty())
        << "a text in a colour of the palette takes it from an AppTextColorSetter";
}

/// Each line of the game's code, as "file:line", that writes a colour of the palette by its code.
std::vector<std::string> PaletteCodesInCode(std::initializer_list<Color> colors)
{
    std::set<std::string> palette;
    // The "#" is cut off because source code writes the digits after 0x.
    for (const Color& color : colors)
        palette.insert(HexOf(color).substr(1));
    // The closing bracket must follow the six digits directly, so a call with a further argument
    // does not match.
    const std::regex code(R"(FromHex\(0x([0-9a-fA-F]{6})\))");
    std::vector<std::string> found;
    for (const auto& file : std::filesystem::recursive_directory_iterator(kProject / "src/game")) {
        // AppColors.h is where the palette is defined, so its codes belong there. Directories are
        // passed over too.
        if (file.path().filename() == "AppColors.h" || !file.is_regular_file())
            continue;
        std::ifstream source(file.path());
        std::string line;
        for (int number = 1; std::getline(source, line); ++number) {
            // A line can hold several codes, and it is listed once for each that matches.
            for (std::sregex_iterator match(line.begin(), line.end(), code); match != std::sregex_iterator(); ++match) {
                // Written puts the digits in lower case, so 0xFFCC00 in the source is compared as
                // ffcc00.
                if (palette.contains(Written("#" + (*match)[1].str()).substr(1)))
                    found.push_back(
                        fmt::format("{}:{}", std::filesystem::relative(file.path(), kProject).string(), number));
            }
        }
    }
    return found;
}

TEST(Palette, CodeReadsThePalettesColoursFromThePalette)
{
    using C = AppColors;
    EXPECT_THAT(PaletteCodesInCode({C::mPlayerColors[0], C::mPlayerColors[1], C::mPlayerColors[2], C::mPlayerColors[3],
                                    C::mSlowEffectColor, C::buttonGreen, C::buttonRed, C::buttonGrey, C::buttonYellow,
                                    C::buttonOrange, C::textBlue, C::textLightGreen, C::textYellow, C::textGrey,
                                    C::textLightRed, C::starOff}),
                ::testing::IsEmpty())
        << "a colour of the palette is read from AppColors or set by a palette setter, not written again";
}

using PaletteInContent = PackedContentTest;

TEST_F(PaletteInContent, TheSpinnersRingIsTheButtonsYellow)
{
    const Ref<SceneObject> spinner = Spawn("extends: ui/busy_spinner");
    // Reads the colour of the spawned image, so it covers whatever the template inherits or a
    // setter has applied by then.
    EXPECT_EQ(spinner->FindDescendant("Ring")->GetComponent<Image>()->GetColor(), AppColors::buttonYellow);
}

} // namespace
} // namespace game

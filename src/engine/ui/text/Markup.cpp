/*
 * Turns marked-up text into runs of one style. The parser walks the text from the front and offers
 * what stands in angle brackets to the reader, which either acts on it or refuses, and refused
 * text is added as it is written. Colours and sizes nest on stacks whose top is the current value,
 * while bold is a plain switch.
 */
#include "engine/ui/text/Markup.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

/// Stands in the text for a picture.
constexpr std::string_view kObjectReplacement = "\uFFFC";
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 10;

class MarkupReader {
public:
    explicit MarkupReader(float fontSize) : mFontSize(fontSize) {}

    void AddText(std::string_view text, std::string_view sprite = {})
    {
        // Neighbours of one style join, so two equal sprites in a row become one run with two
        // replacement characters.
        const TextStyle style{mColors.back(), mScales.back(), mBold, std::string(sprite)};
        if (!runs.empty() && runs.back().style == style)
            runs.back().text += text;
        else if (!text.empty())
            runs.push_back({std::string(text), style});
    }

    /// Takes what stands between the angle brackets, and says whether that was a tag.
    bool TakeTag(std::string_view tag)
    {
        const std::string_view name = tag.substr(0, tag.find('='));
        const std::string value = ReplaceAll(tag.substr(std::min(name.size() + 1, tag.size())), "\"", "");
        if (name == "color")
            return PushColor(value);
        if (name == "size")
            return PushSize(value);
        if (tag == "/color")
            return Pop(mColors);
        if (tag == "/size")
            return Pop(mScales);
        if (tag == "b" || tag == "/b")
            mBold = tag == "b";
        else if (tag == "br")
            AddText("\n");
        else if (name == "sprite" && !value.empty())
            AddText(kObjectReplacement, value);
        else
            return false;
        return true;
    }

    std::vector<StyledRun> runs;

private:
    bool PushColor(std::string_view value)
    {
        const std::optional<Color> color = Color::Parse(value == "red" ? "#ff0000" : value);
        if (color)
            mColors.push_back(color);
        return color.has_value();
    }

    bool PushSize(std::string_view value)
    {
        const bool percent = value.ends_with('%');
        const std::optional<double> size = ParseReal(value.substr(0, value.size() - percent));
        // At a font size of 48, a value of 24 gives the scale 0.5, while 80% gives 0.8 at any font
        // size.
        if (size)
            mScales.push_back(std::clamp(float(*size) / (percent ? 100 : mFontSize), kSmallestScale, kLargestScale));
        return size.has_value();
    }

    static bool Pop(auto& stack)
    {
        // The bottom entry stays, as AddText reads the top; a surplus closing tag is swallowed
        // without effect.
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    float mFontSize;
    std::vector<std::optional<Color>> mColors{std::nullopt};
    std::vector<float> mScales{1};
    bool mBold = false;
};

} // namespace

std::vector<StyledRun> ParseMarkup(std::string_view text, float fontSize)
{
    MarkupReader reader(fontSize);
    while (!text.empty()) {
        // Another opening bracket before the closing one makes the first plain text, so a tag
        // right after it still counts.
        const std::size_t close = text.front() == '<' ? text.find_first_of("<>", 1) : std::string_view::npos;
        if (close != std::string_view::npos && text[close] == '>' && reader.TakeTag(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // Searching from the second character takes at least one, so the loop moves on even
            // when a bracket begins no tag.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            reader.AddText(plain);
            text.remove_prefix(plain.size());
        }
    }
    return std::move(reader.runs);
}

} // namespace engine

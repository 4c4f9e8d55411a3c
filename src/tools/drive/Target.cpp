/*
 * Finds what a script's target stands for in the running game. The first character chooses the
 * way: `@` and a quote search the texts on screen, and anything else is matched as a name or path
 * against the active objects. `Visible` brings both to one list, front first, and `Tappable` picks
 * from it. Nothing is cached, so each call reflects the current frame.
 */
#include "tools/drive/Target.h"

#include "engine/content/Localization.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"

namespace tools {
namespace {

/// Whether the text is the pattern with something in place of each "{...}", and without its "<...>" markup.
bool FitsPattern(std::string_view text, std::string_view pattern)
{
    const std::size_t open = pattern.find_first_of("{<");
    // Without an opening mark the search starts past the end and finds nothing either, so plain
    // and unclosed patterns both fall to the exact comparison.
    const std::size_t close = pattern.find_first_of("}>", open);
    if (close == std::string_view::npos)
        return text == pattern;
    if (!text.starts_with(pattern.substr(0, open)))
        return false;
    // A placeholder may stand for any length, even none, so each possible remainder is tried;
    // markup stands for nothing, so only one is. For "WAVE 12" and "WAVE {0}!", none of the
    // remainders "12", "2" and "" is "!", so it fails.
    const std::size_t last = pattern[open] == '{' ? text.size() : open;
    for (std::size_t rest = open; rest <= last; ++rest) {
        if (FitsPattern(text.substr(rest), pattern.substr(close + 1)))
            return true;
    }
    return false;
}

bool FitsPath(const SceneObject& object, std::string_view path)
{
    // Without a slash, `npos + 1` wraps to 0 and the whole path is compared as a name.
    const std::size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1))
        return false;
    if (slash == std::string_view::npos)
        return true;
    // Any ancestor may fit the rest, which is how levels are skipped: for a "Close" in "Panel" in
    // "Dialog", `Dialog/Close` passes over "Panel" and fits at "Dialog".
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (FitsPath(*above, path.substr(0, slash)))
            return true;
    }
    return false;
}

/// Such as a plush's hat among the widgets.
bool IsModel(const SceneObject& object)
{
    return !object.GetComponentInChildren<RectTransform>() && object.GetComponentInChildren<Renderer>();
}

} // namespace

std::vector<Ref<SceneObject>> Target::ActiveObjects() const
{
    std::vector<Ref<SceneObject>> objects;
    for (const auto& scene : World::Current().Scenes()) {
        scene->Holder().Walk(Search::ActiveOnly, [&](SceneObject& object) {
            if (FitsPath(object, mWritten))
                objects.emplace_back(&object);
        });
    }
    return objects;
}

std::vector<Target::Match> Target::VisibleTexts() const
{
    World& world = World::Current();
    const bool byKey = mWritten.starts_with('@');
    const std::string key = mWritten.substr(1);
    // The opening mark is already gone from `key`; for a quoted text, everything from the last
    // quote on is cut too. Without a closing quote the whole remainder is used.
    const std::string wanted = ToUpper(byKey ? world.Get<Localization>().Get(key) : key.substr(0, key.rfind('"')));
    const bool hasText = byKey && world.Get<Localization>().Find(key);
    std::vector<Match> whole;
    std::vector<Match> partial;
    for (const UiElement& element : UiProbe(world).Elements()) {
        const std::string shown = ToUpper(element.text);
        // A key matches by the element's own key, or by its shown text if the key has one, which
        // covers texts filled in with values.
        if (byKey ? element.key == key || (hasText && FitsPattern(shown, wanted)) : shown == wanted)
            whole.push_back({element.object, element.rect});
        else if (!byKey && shown.find(wanted) != std::string::npos)
            partial.push_back({element.object, element.rect});
    }
    // Partial matches count only when no text fits whole, so `"play"` picks "Play" over "Play
    // again".
    return whole.empty() ? partial : whole;
}

std::vector<Target::Match> Target::Visible() const
{
    std::vector<Match> matches;
    if (mWritten.starts_with('@') || mWritten.starts_with('"')) {
        matches = VisibleTexts();
    } else {
        for (const Ref<SceneObject>& object : ActiveObjects()) {
            // Objects outside a canvas and models inside one get an empty rectangle: they count as
            // visible whenever active, but cannot be tapped. A widget without a screen rectangle
            // is left out.
            if (!object->GetComponentInParent<Canvas>() || IsModel(*object))
                matches.push_back({object, {}});
            else if (const std::optional<Rect> rect = UiProbe(World::Current()).ScreenRect(*object))
                matches.push_back({object, *rect});
        }
    }
    std::ranges::reverse(matches);
    return matches;
}

std::optional<Target::Match> Target::Tappable() const
{
    // A covered match does not end the search, so one further back that a tap does reach can still
    // be returned.
    for (const Match& match : Visible()) {
        if (!match.rect.IsEmpty() && UiProbe(World::Current()).TapReaches(match.rect.Center(), *match.object))
            return match;
    }
    return std::nullopt;
}

} // namespace tools

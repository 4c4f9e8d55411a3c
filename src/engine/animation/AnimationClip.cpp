/*
 * Turns a written clip into tracks and events that are ready to play, and samples tracks by time.
 * The codec reads the plain fields first, then each track and event, whose short notations are cut
 * up piece by piece from the left. Names of components, fields and operations are resolved while
 * reading, so a wrong one throws a DataError then and not during play. Length and loop are settled
 * last, because they depend on the latest key or event.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/ContentReader.h"
#include "engine/scene/ComponentLookup.h"

#include <bit>

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

/// The text before the first separator, which is taken off the rest with it.
std::string_view TakeUntil(std::string_view& rest, char separator)
{
    const std::string_view taken = rest.substr(0, rest.find(separator));
    // Without a separator the whole text is taken and the rest becomes empty; the minimum keeps
    // the cut within the text.
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

const ComponentType& ComponentNamed(std::string_view name)
{
    const ComponentType* type = ComponentType::Named(name);
    if (!type)
        throw DataError(fmt::format("unknown property or component '{}'", name));
    return *type;
}

AnimatedProperty FieldProperty(const ComponentType& component, std::string_view name)
{
    // Tested before the fields, so "enabled" means the component's own switch and leaves the field
    // pointer null.
    if (name == "enabled")
        return {Kind::Enabled, 1, &component};
    const FieldType* field = component.FindField(name);
    if (!field)
        throw DataError(fmt::format("{} has no field '{}'", component.name, name));
    if (*field->type == typeid(bool))
        return {Kind::Flag, 1, &component, field};
    const std::pair<const std::type_info&, int> widths[] = {
        {typeid(float), 1}, {typeid(Vec2), 2}, {typeid(Vec3), 3}, {typeid(Vec4), 4}, {typeid(Color), 4}};
    for (const auto& [type, width] : widths) {
        if (*field->type == type)
            return {Kind::Numbers, width, &component, field};
    }
    throw DataError(fmt::format("{}.{} is no float, vector, colour or flag", component.name, name));
}

// Takes one part for the object's own properties and two for a component's field, leaving the
// axis: "position.y" leaves "y", and "Lamp.color.r" leaves "r".
AnimatedProperty TakeProperty(std::string_view& rest)
{
    const std::string_view name = TakeUntil(rest, '.');
    if (name == "position")
        return {Kind::Position};
    if (name == "rotation")
        return {Kind::Rotation};
    if (name == "scale")
        return {Kind::Scale};
    if (name == "active")
        return {Kind::Active, 1};
    return FieldProperty(ComponentNamed(name), TakeUntil(rest, '.'));
}

std::uint8_t AxesNamed(std::string_view name, int width)
{
    // No axis means all of them: a width of 3 gives binary 111, which is 7.
    if (name.empty())
        return std::uint8_t((1 << width) - 1);
    // Either spelling gives the same index, as the one that fails yields the largest number: "y"
    // and "g" are both 1, so bit 2. The size test below rejects "xy", which the search would find
    // at 0.
    const std::size_t axis = std::min(std::string_view("xyzw").find(name), std::string_view("rgba").find(name));
    if (name.size() != 1 || axis >= std::size_t(width))
        throw DataError(fmt::format("there is no axis '{}'", name));
    return std::uint8_t(1 << axis);
}

// Needs the track's property and axes to be set already. Switches come first because they too have
// a single axis bit, and colours come before the width tests because they are as wide as a Vec4.
Vec4 ReadKeyValue(const Value& value, const AnimationTrack& track)
{
    const AnimatedProperty& property = track.property;
    if (property.IsSwitch())
        return Vec4(value.AsBool() ? 1.0f : 0.0f);
    if (std::has_single_bit(track.axes))
        return Vec4(float(value.AsReal()));
    if (property.field && *property.field->type == typeid(Color))
        return std::bit_cast<Vec4>(FromValue<Color>(value));
    if (property.width == 2)
        return Vec4(FromValue<Vec2>(value), 0, 0);
    return property.width == 3 ? Vec4(FromValue<Vec3>(value), 0) : FromValue<Vec4>(value);
}

float ReadTime(std::string_view text)
{
    const float seconds = float(Value::Scalar(std::string(text)).AsReal());
    if (seconds < 0)
        throw DataError("a time cannot be negative");
    return seconds;
}

/// `written` is as "+position.y: {0: 0, 0.5 OutBack: 1}", or has one value that holds throughout.
AnimationTrack ReadTrack(const std::string& path, const Value::Member& written, Ease clipEase)
{
    AnimationTrack track;
    track.path = path == "." ? "" : path;
    track.relative = written.name.starts_with('+');
    std::string_view name = std::string_view(written.name).substr(track.relative ? 1 : 0);
    track.property = TakeProperty(name);
    track.axes = AxesNamed(name, track.property.width);

    // A lone value becomes one key at 0, which Sample returns for every time.
    if (!written.value.IsMap()) {
        track.keys.push_back({0, Ease::Step, ReadKeyValue(written.value, track)});
        return track;
    }
    for (const auto& [label, value] : written.value.Members()) {
        // "0.5 OutBack" gives the time 0.5 and leaves "OutBack"; a label with just a time takes
        // the clip's ease.
        std::string_view rest = label;
        const float time = ReadTime(TakeUntil(rest, ' '));
        const Ease ease = rest.empty() ? clipEase : FromValue<Ease>(std::string(rest));
        // Equal times are allowed and make a jump, since Sample goes on from the last of them.
        if (!track.keys.empty() && time < track.keys.back().time)
            throw DataError("the keys are not in order of time");
        track.keys.push_back({time, track.property.IsSwitch() ? Ease::Step : ease, ReadKeyValue(value, track)});
    }
    // Sample and LastTime read a key without checking that there is one.
    if (track.keys.empty())
        throw DataError("a track needs a key");
    return track;
}

/// `call` is as "Exciter.End" or "Lamp.Flash(3)".
AnimationEvent ReadEvent(float time, std::string_view call)
{
    const ComponentType& component = ComponentNamed(TakeUntil(call, '.'));
    const std::string_view name = TakeUntil(call, '(');
    AnimationEvent event{time, &component, component.FindOperation(name)};
    if (!event.operation)
        throw DataError(fmt::format("unknown operation '{}.{}'", component.name, name));
    // At this point "Lamp.Flash(3)" has left "3)" and "Exciter.End" nothing. Even empty brackets
    // count as an argument, so "Exciter.End()" is refused.
    if (event.operation->takesArgument != call.ends_with(')'))
        throw DataError(fmt::format("{}.{} takes {} argument", component.name, name, call.empty() ? "an" : "no"));
    if (event.operation->takesArgument)
        event.argument = Value::ParseYaml(std::string(call.substr(0, call.size() - 1)), name);
    event.operation->checkArgument(event.argument);
    return event;
}

void ReadEvents(const Value::Member& moment, AnimationClip& clip)
{
    for (const Value& call : moment.value.IsText() ? std::vector{moment.value} : moment.value.Items())
        clip.events.push_back(ReadEvent(ReadTime(moment.name), call.AsText()));
}

// Looks just at the last entries, so the events must be sorted by now; ReadTrack has seen to the
// order of the keys.
float LastTime(const AnimationClip& clip)
{
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const AnimationTrack& track : clip.tracks)
        last = std::max(last, track.keys.back().time);
    return last;
}

// Tracks and events stay raw values here, because reading a track needs the clip's ease. The
// length is optional so that leaving it out differs from writing 0.
struct WrittenClip {
    std::string type;
    std::optional<float> length;
    bool loop = false;
    Ease ease = Ease::Linear;
    Value tracks;
    Value events;
};
BOOST_DESCRIBE_STRUCT(WrittenClip, (), (type, length, loop, ease, tracks, events))

} // namespace

REGISTER_ASSET(AnimationClip)

Vec4 AnimationTrack::Sample(float time) const
{
    // Finds the first key strictly later than the time, so the division below never meets two
    // equal times. With keys at 0 and 0.5, a time of 0.25 is halfway, shaped by the later key's
    // ease. Outside the keys the nearest one holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& from = *(next - 1);
    if (next == keys.end())
        return from.value;
    return from.value + (next->value - from.value) * Eased(next->ease, (time - from.time) / (next->time - from.time));
}

void AnimationEvent::Send(SceneObject& object) const
{
    if (Component* receiver = NearestOfType(&object, &object, *component))
        operation->call(*receiver, argument);
}

void Codec<AnimationClip>::Read(const Value& value, AnimationClip& clip, ReadContext& context)
{
    ContentReader& reader = ContentReader::From(context);
    WrittenClip written;
    engine::Read(value, written, context);

    for (const Value::Member& object : written.tracks.Members()) {
        for (const Value::Member& track : object.value.Members())
            reader.Try(track.value, [&] { clip.tracks.push_back(ReadTrack(object.name, track, written.ease)); });
    }
    for (const Value::Member& moment : written.events.Members())
        reader.Try(moment.value, [&] { ReadEvents(moment, clip); });
    // Moments may be written in any order; those at the same time keep the order in which they
    // were read.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);

    clip.length = written.length.value_or(LastTime(clip));
    // A clip of nothing but held values has no length, and so no period to repeat.
    clip.loop = written.loop && clip.length > 0;
    if (clip.length < LastTime(clip))
        throw DataError("a key or an event lies beyond the clip's length");
}

} // namespace engine

/*
 * Lets several clips drive the same properties under one object and writes only the combined
 * result. Binding maps a clip's tracks to channels, which are shared between clips and remember
 * rest values. Each frame the channels start from rest, clips and fades are layered on in the
 * order of the calls, and writing sends the driven axes to the scene. Axes are bit masks over a
 * Vec4; comparing this frame's mask with the last written one tells what is taken over and what is
 * given back.
 */
#include "engine/animation/Pose.h"

#include "engine/scene/ComponentLookup.h"

#include <bit>

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

constexpr std::uint8_t kAllAxes = 0b1111;

Vec4 Packed(const Quat& rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat Unpacked(const Vec4& rotation)
{
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

/// `chosen` on the given axes, and `others` on the rest.
Vec4 Merged(Vec4 others, const Vec4& chosen, std::uint8_t axes)
{
    for (int axis = 0; axis < 4; ++axis) {
        if (axes >> axis & 1)
            others[axis] = chosen[axis];
    }
    return others;
}

// Lays a sample over what earlier clips left in `below`. Relative tracks add to it, except that
// scales multiply and rotations are composed as quaternions; switches can only be replaced.
Vec4 Applied(const AnimationTrack& track, const Vec4& below, const Vec4& sample)
{
    if (track.property.kind == Kind::Rotation) {
        if (track.relative)
            return Packed(Unpacked(below) * Euler(Merged(Vec4(0), sample, track.axes)));
        // A track of one axis keeps the other two angles of the rotation below. With more axes the
        // sample replaces the whole rotation.
        const bool oneAxis = std::has_single_bit(track.axes);
        return Packed(Euler(oneAxis ? Merged(Vec4(EulerAngles(Unpacked(below)), 0), sample, track.axes) : sample));
    }
    if (!track.relative || track.property.IsSwitch())
        return Merged(below, sample, track.axes);
    return Merged(below, track.property.kind == Kind::Scale ? below * sample : below + sample, track.axes);
}

Ref<SceneObject> Resolve(SceneObject& root, const std::string& path)
{
    if (path.empty())
        return &root;
    const Ref<SceneObject> child = root.FindChild(path);
    return child ? child : root.FindDescendant(path);
}

} // namespace

Pose::Binding Pose::Bind(SceneObject& root, const AnimationClip& clip)
{
    Binding binding;
    for (const AnimationTrack& track : clip.tracks) {
        Channel wanted{Resolve(root, track.path), nullptr, track.property};
        if (wanted.object && track.property.component)
            wanted.component = ComponentOfType(*wanted.object, *track.property.component);
        if (!wanted.IsAlive()) {
            // The entry is still needed, since `Add` pairs binding and tracks by index.
            binding.push_back(kUnbound);
            continue;
        }
        // Clips that drive the same property must share a channel, or the last one written would
        // hide the others. Dead channels are passed over but stay in the list, so indices in older
        // bindings remain valid.
        const auto known = std::ranges::find_if(mChannels, [&wanted](const Channel& channel) {
            return channel.object == wanted.object && channel.property == wanted.property && channel.IsAlive();
        });
        // When nothing was found this is the list's size, which is the index the new channel is
        // about to get.
        binding.push_back(int(known - mChannels.begin()));
        if (known == mChannels.end())
            mChannels.push_back(std::move(wanted));
    }
    return binding;
}

void Pose::Begin()
{
    // `writtenAxes` stays, because `Drive` and `Write` still need to know what the last frame
    // drove.
    for (Channel& channel : mChannels) {
        channel.axes = 0;
        channel.value = channel.rest;
    }
}

void Pose::Add(const AnimationClip& clip, const Binding& binding, float time)
{
    for (std::size_t i = 0; i < binding.size(); ++i) {
        if (binding[i] == kUnbound || !mChannels[binding[i]].IsAlive())
            continue;
        Channel& channel = mChannels[binding[i]];
        const AnimationTrack& track = clip.tracks[i];
        // The parts of a quaternion cannot be driven one by one, so a rotation takes all four.
        // This must come before `Applied`, as it may fill `value` with the rest value that the
        // sample is laid over.
        channel.Drive(track.property.kind == Kind::Rotation ? kAllAxes : track.axes);
        channel.value = Applied(track, channel.value, track.Sample(time));
    }
}

void Pose::Hold(int channel, Snapshot& snapshot) const
{
    // The mask is that of the last `Write`, so the value matches it only until the next `Begin`
    // puts the channel back to rest.
    if (channel != kUnbound && std::ranges::count(snapshot, channel, &Held::channel) == 0)
        snapshot.push_back({channel, mChannels[channel].writtenAxes, mChannels[channel].value});
}

void Pose::BlendTowards(const Snapshot& snapshot, float weight)
{
    for (const Held& held : snapshot) {
        Channel& channel = mChannels[held.channel];
        if (channel.property.IsSwitch() || !channel.IsAlive())
            continue;
        // Keeps the held axes driven even if no clip drives them now; they then fade from the
        // snapshot to rest.
        channel.Drive(held.axes);
        // An axis that nothing drove at the time was at rest.
        const Vec4 from = Merged(channel.rest, held.value, held.axes);
        channel.value = channel.property.kind == Kind::Rotation
                            ? Packed(Slerp(Unpacked(channel.value), Unpacked(from), weight))
                            : Lerp(channel.value, from, weight);
    }
}

void Pose::Write()
{
    for (std::size_t i = 0; i < mChannels.size(); ++i) {
        Channel& channel = mChannels[i];
        // An axis driven last frame but not now still holds its rest value from `Begin`, and is
        // written once more to restore it. With 0b0011 before and 0b0001 now, y goes back to rest;
        // in the next frame it is left alone.
        const std::uint8_t axes = channel.axes | std::exchange(channel.writtenAxes, channel.axes);
        if (axes == 0 || !channel.IsAlive())
            continue;
        const Vec4 present = channel.Get();
        // Undriven axes keep what the scene holds, and an unchanged property is not set at all.
        if (const Vec4 shown = Merged(present, channel.value, axes); shown != present)
            channel.Set(shown);
    }
}

void Pose::Channel::Drive(std::uint8_t drivenAxes)
{
    // Only axes that were free until now are read from the scene as rest. One written last frame
    // still shows an animated value there, which would otherwise become its rest: with y written
    // and x and y driven, only x is read.
    if (const std::uint8_t taken = drivenAxes & ~(axes | writtenAxes)) {
        rest = Merged(rest, Get(), taken);
        value = Merged(value, rest, taken);
    }
    axes |= drivenAxes;
}

Vec4 Pose::Channel::Get() const
{
    Vec4 present(0);
    switch (property.kind) {
    case Kind::Position:
        return {object->LocalPosition(), 0};
    case Kind::Rotation:
        return Packed(object->LocalRotation());
    case Kind::Scale:
        return {object->LocalScale(), 0};
    case Kind::Active:
        present.x = object->IsActive();
        break;
    case Kind::Enabled:
        present.x = component->IsEnabled();
        break;
    case Kind::Flag:
        present.x = *static_cast<const bool*>(property.field->address(*component));
        break;
    case Kind::Numbers:
        // Fills `width` floats from x on and leaves the rest 0, so the width must not exceed 4.
        std::memcpy(&present.x, property.field->address(*component), property.width * sizeof(float));
        break;
    }
    return present;
}

void Pose::Channel::Set(const Vec4& shown) const
{
    switch (property.kind) {
    case Kind::Position:
        return object->SetLocalPosition(shown);
    case Kind::Rotation:
        return object->SetLocalRotation(Unpacked(shown));
    case Kind::Scale:
        return object->SetLocalScale(shown);
    case Kind::Active:
        return object->SetActive(shown.x != 0);
    case Kind::Enabled:
        return component->SetEnabled(shown.x != 0);
    case Kind::Flag:
        *static_cast<bool*>(property.field->address(*component)) = shown.x != 0;
        break;
    case Kind::Numbers:
        std::memcpy(property.field->address(*component), &shown.x, property.width * sizeof(float));
        break;
    }
    // Reached only by fields written straight into the component's memory; the other kinds have
    // returned through their setters.
    component->OnFieldsChanged();
}

} // namespace engine

#pragma once

#include "engine/content/AssetLibrary.h"

namespace engine {

/// One recording of a sound.
struct SoundVariation {
    std::string name;
    float seconds = 0;
    /// Where its Ogg Vorbis stream lies in the asset's payload.
    std::int64_t offset = 0;
    std::int64_t bytes = 0;
};
BOOST_DESCRIBE_STRUCT(SoundVariation, (), (name, seconds, offset, bytes))

/// How a sound is played, as its recipe says.
struct SoundSettings {
    std::string bus = "effects";
    float volume = 1;
    /// Each play is up to this fraction faster or slower, so that a repeated sound does not drone.
    float pitchSpread = 0;
    /// How many may sound at once; one more cuts the oldest off.
    int voices = 4;
    bool loop = false;
};
BOOST_DESCRIBE_STRUCT(SoundSettings, (), (bus, volume, pitchSpread, voices, loop))

/// A sound group, whose variations take turns at random, or a song.
struct Sound : NamedAsset, SoundSettings {
    static constexpr int kSampleRate = 44'100;

    static std::string EffectKey(std::string_view name) { return fmt::format("sound/effects/{}", name); }
    static std::string SongKey(std::string_view name) { return fmt::format("sound/music/{}", name); }

    void Load(const AssetData& data, ReadContext& context);
    /// Empty when the payload lacks it.
    std::string ReadStream(const SoundVariation& variation) const;

    std::vector<SoundVariation> variations;
    std::function<std::string()> readPayload;
};
BOOST_DESCRIBE_STRUCT(Sound, (SoundSettings), (variations))

} // namespace engine

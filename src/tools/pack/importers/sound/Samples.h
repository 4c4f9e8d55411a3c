#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// Sound at the engine's sample rate, with the channels interleaved and 1 as full scale.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    /// From 32-bit floats, as sox and FluidSynth write them.
    static Samples FromRaw(std::string_view bytes, int channels);
    std::string_view Raw() const;
    std::size_t Frames() const { return values.size() / channels; }
    float Seconds() const;

    /// Grows to the longer of the two.
    void Add(const Samples& other);
    /// Cuts it to that length, and lays what rang on beyond over its beginning, so that it loops without a seam.
    void WrapAround(std::size_t frames);
    /// Drops the silence at the end, and fades both ends over a moment so that neither clicks.
    void TrimEnds();
    /// Scales it until its loudest stretch has that RMS level, or its peak comes near full scale. Throws `DataError`
    /// when it is silent.
    void Level(float loudness, float stretchSeconds);

    /// After a chain of sox effects, such as "lowpass 2000 reverb 30".
    Samples WithEffects(std::string_view chain) const;
    /// What a chain that starts with "synth" makes.
    static Samples Synthesize(std::string_view chain);
    std::string EncodeVorbis() const;
};

} // namespace tools

/*
 * Holds sound as interleaved floats and changes it either in place, as for looping, trimming and
 * levelling, or by handing it to sox. Sox gets the samples as a raw file and answers on its
 * standard output, which is read back as raw floats or kept as an Ogg stream. Raw floats have no
 * header, so rate and channels must agree on both sides.
 */
#include "tools/pack/importers/sound/Samples.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/media/Sound.h"
#include "tools/pack/Importer.h"

namespace tools {
namespace {

using Words = std::vector<std::string>;

constexpr int kRate = engine::Sound::kSampleRate;
/// Leaves room for the overshoot of the encoder.
constexpr float kHighestPeak = 0.8f;
/// 60 dB below the peak.
constexpr float kSilence = 0.001f;
// Two milliseconds.
constexpr std::size_t kEdgeFrames = kRate / 500;
constexpr const char* kVorbisQuality = "3";

float PeakOf(const std::vector<float>& values)
{
    float peak = 0;
    for (const float value : values)
        peak = std::max(peak, std::abs(value));
    return peak;
}

/// Runs sox repeatably, noise included, and gives what it wrote.
std::string Sox(int channels, const Words& input, const Words& output, std::string_view chain)
{
    // These stand before the input because they describe it.
    Words command{"sox", "-R", "-r", std::to_string(kRate), "-c", std::to_string(channels)};
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(), output.begin(), output.end());
    command.push_back("-");
    // Splitting at doubled spaces gives empty words, which sox would take for arguments.
    std::ranges::copy_if(engine::Split(engine::Trim(chain), ' '), std::back_inserter(command),
                         [](const std::string& word) { return !word.empty(); });
    return RunProgram(command);
}

std::string Process(const Samples& samples, const Words& output, std::string_view chain)
{
    const ScratchFolder scratch;
    const std::filesystem::path file = scratch.Path() / "input.f32";
    engine::WriteFileOrThrow(file, samples.Raw());
    return Sox(samples.channels, {file}, output, chain);
}

} // namespace

Samples Samples::FromRaw(std::string_view bytes, int channels)
{
    // Bytes at the end that do not fill a float are dropped: 10 bytes give 2 values.
    Samples samples{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::copy_n(bytes.data(), samples.Raw().size(), reinterpret_cast<char*>(samples.values.data()));
    return samples;
}

std::string_view Samples::Raw() const
{
    // A view into `values`, good only until they are resized or destroyed.
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(float)};
}

float Samples::Seconds() const
{
    return float(Frames()) / kRate;
}

void Samples::Add(const Samples& other)
{
    // The shorter sound counts as followed by silence. Values are added by position, so both need
    // the same number of channels.
    values.resize(std::max(values.size(), other.values.size()));
    std::transform(other.values.begin(), other.values.end(), values.begin(), values.begin(), std::plus());
}

// Adds what rings on after the loop's end to its start, so that it is heard across the seam. In
// mono with 3 frames, value 3 is added to value 0 and value 4 to value 1. A sound that is too
// short is filled up with silence. `frames` must be above zero, as it is a divisor.
void Samples::WrapAround(std::size_t frames)
{
    const std::size_t length = frames * channels;
    for (std::size_t i = length; i < values.size(); ++i)
        values[i % length] += values[i];
    values.resize(length);
}

// Cuts only the quiet tail, and then fades both ends so that they do not click. A quiet start
// keeps its length.
void Samples::TrimEnds()
{
    const float floor = PeakOf(values) * kSilence;
    const auto last = std::find_if(values.rbegin(), values.rend(), [floor](float v) { return std::abs(v) > floor; });
    // Rounds down to whole frames, so that 7 stereo values become 6. Pure silence leaves nothing.
    values.resize(std::size_t(values.rend() - last) / channels * channels);

    // At most half the values, so that the two fades of a very short sound do not overlap.
    const std::size_t edge = std::min(kEdgeFrames * channels, values.size() / 2);
    for (std::size_t i = 0; i < edge; ++i) {
        values[i] *= float(i) / float(edge);
        values[values.size() - 1 - i] *= float(i) / float(edge);
    }
}

// Brings the loudest stretch to the given root mean square, measured with a window that slides
// along the sound. A sound shorter than the stretch is averaged over the full stretch, and so
// counts as quieter. The stretch must cover at least one frame.
void Samples::Level(float loudness, float stretchSeconds)
{
    const auto stretch = std::size_t(stretchSeconds * kRate) * channels;
    double energy = 0;
    double mostEnergy = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double leaving = i < stretch ? 0 : values[i - stretch];
        energy += double(values[i]) * values[i] - leaving * leaving;
        mostEnergy = std::max(mostEnergy, energy);
    }
    // Silence would make the gain a division by zero.
    if (mostEnergy == 0)
        throw engine::DataError("it makes no sound");

    const auto gain = float(loudness / std::sqrt(mostEnergy / double(stretch)));
    // If the loudest stretch is at 0.07 and 0.14 is wanted, the gain is 2. A peak of 0.5 allows
    // only 0.8 / 0.5 = 1.6, so the sound stays quieter.
    const float safeGain = std::min(gain, kHighestPeak / PeakOf(values));
    for (float& value : values)
        value *= safeGain;
}

Samples Samples::WithEffects(std::string_view chain) const
{
    // The result is read with the same number of channels, so the chain must not change it.
    return FromRaw(Process(*this, {"-t", "f32"}, chain), channels);
}

Samples Samples::Synthesize(std::string_view chain)
{
    // Without a length, sox would go on for ever.
    const Words words = engine::Split(chain, ' ');
    if (words.size() < 2 || words[0] != "synth" || engine::ParseReal(words[1]).value_or(0) <= 0)
        throw engine::DataError("a layer starts with 'synth' and its length in seconds");
    Samples samples = FromRaw(Sox(1, {"-n"}, {"-t", "f32"}, chain), 1);
    // A wave rises above zero somewhere. An empty result is refused here too.
    if (std::ranges::all_of(samples.values, [](float value) { return value <= 0; }))
        throw engine::DataError(fmt::format("'{}' is a flat line, not a wave", chain));
    return samples;
}

std::string Samples::EncodeVorbis() const
{
    // For Ogg, sox takes `-C` as the Vorbis quality. The empty chain adds no effects.
    return Process(*this, {"-C", kVorbisQuality, "-t", "ogg"}, {});
}

} // namespace tools

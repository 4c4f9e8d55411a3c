#include "engine/core/Files.h"
#include "engine/media/MixerSetup.h"
#include "engine/media/Sound.h"
#include "support/PackedContentTest.h"
#include "tools/pack/Importer.h"
#include "tools/pack/importers/sound/Samples.h"

#include <cstdlib>
#include <iostream>

namespace tools {
namespace {

using namespace engine;

constexpr int kChannels = 2;
constexpr std::size_t kRate = Sound::kSampleRate;
/// The packer levels every effect to -17 dBFS over its loudest 100 ms. A peak below -20 dBFS, or a loudest moment 20 dB
/// below that level, is lost under the other sounds: a broken recipe.
constexpr double kQuietestPeakDb = -20;
constexpr double kQuietestMomentDb = -37;
/// A peak above this comes near enough to full scale to clip once a pitch spread resamples it.
constexpr double kLoudestPeakDb = -1;
/// As heard, with the sound's own volume and its bus's: effects stay within this many dB of the middle one, so that
/// none is twice as loud as another, which takes some 10 dB.
constexpr double kLevelBandDb = 4;
/// The loudest stretch, by which the packer levels an effect.
constexpr std::size_t kMomentFrames = kRate / 10;
/// The few milliseconds either side of a song's seam.
constexpr std::size_t kSeamFrames = kRate * 5 / 1000;
/// Quieter than this at either end of a loop is a gap.
constexpr double kGapDb = -40;

double Db(double level)
{
    return 20 * std::log10(std::max(level, 1e-9));
}

/// Sound as a player's machine decodes it, in interleaved stereo.
struct Decoded {
    std::vector<float> values;

    std::size_t Frames() const { return values.size() / kChannels; }
    std::span<const float> FramesFrom(std::size_t first, std::size_t count) const
    {
        return std::span(values).subspan(first * kChannels, count * kChannels);
    }

    static double Peak(std::span<const float> values)
    {
        double peak = 0;
        for (const float value : values)
            peak = std::max(peak, double(std::abs(value)));
        return peak;
    }
    static double Rms(std::span<const float> values)
    {
        double energy = 0;
        for (const float value : values)
            energy += double(value) * value;
        return values.empty() ? 0 : std::sqrt(energy / double(values.size()));
    }
    /// The RMS of its loudest stretch of that many frames, with silence after its end, as the packer measures it: a
    /// sound that is over sooner is heard as quieter.
    double LoudestRms(std::size_t frames) const
    {
        const std::size_t window = frames * kChannels;
        double energy = 0;
        double most = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double leaving = i < window ? 0 : values[i - window];
            energy += double(values[i]) * values[i] - leaving * leaving;
            most = std::max(most, energy);
        }
        return std::sqrt(most / double(window));
    }
    /// The largest step from one frame to the next in a channel.
    static double LargestStep(std::span<const float> values)
    {
        double step = 0;
        for (std::size_t i = kChannels; i < values.size(); ++i)
            step = std::max(step, double(std::abs(values[i] - values[i - kChannels])));
        return step;
    }
};

/// Measures the game's own sounds as a player's machine decodes them.
class PackedSound : public PackedContentTest {
protected:
    std::vector<Asset<Sound>> SoundsUnder(std::string_view folderKey)
    {
        std::vector<Asset<Sound>> sounds;
        for (const std::string& key : world.Get<ContentSystem>().Keys()) {
            if (key.starts_with(folderKey))
                sounds.push_back(world.Assets().Load<Sound>(key));
        }
        return sounds;
    }

    Decoded Decode(const Sound& sound, const SoundVariation& variation) const
    {
        const std::filesystem::path file = folder.Path() / "stream.ogg";
        WriteFileOrThrow(file, sound.ReadStream(variation));
        return {
            Samples::FromRaw(RunProgram({"sox", file, "-c", std::to_string(kChannels), "-t", "f32", "-"}), kChannels)
                .values};
    }

    static bool ShowFigures() { return std::getenv("TUMBLEWICK_SOUND_FIGURES") != nullptr; }
};

TEST_F(PackedSound, EffectsAreNeitherSilentNorClippingAndLevelWithEachOther)
{
    const std::vector<Asset<Sound>> effects = SoundsUnder("sound/effects/");
    ASSERT_FALSE(effects.empty());
    struct Figures {
        std::string name;
        double peakDb;
        double momentDb;
        double heardDb;
    };
    std::vector<Figures> all;
    const Asset<MixerSetup> mixer = world.Assets().Load<MixerSetup>(MixerSetup::kKey);
    for (const Asset<Sound>& effect : effects) {
        for (const SoundVariation& variation : effect->variations) {
            const Decoded sound = Decode(*effect, variation);
            const std::string name =
                effect->AssetName() + (variation.name == effect->AssetName() ? "" : "/" + variation.name);
            const double momentDb = Db(sound.LoudestRms(kMomentFrames));
            all.push_back({name, Db(Decoded::Peak(sound.values)), momentDb,
                           momentDb + Db(effect->volume * mixer->buses.at(effect->bus))});
            EXPECT_GT(all.back().peakDb, kQuietestPeakDb) << name;
            EXPECT_GT(all.back().momentDb, kQuietestMomentDb) << name;
            EXPECT_LT(all.back().peakDb, kLoudestPeakDb) << name;
        }
    }
    std::vector<double> heard;
    for (const Figures& figures : all)
        heard.push_back(figures.heardDb);
    std::ranges::nth_element(heard, heard.begin() + std::ssize(heard) / 2);
    const double middle = heard[heard.size() / 2];
    for (const Figures& figures : all) {
        EXPECT_LT(std::abs(figures.heardDb - middle), kLevelBandDb)
            << figures.name << " is heard at " << figures.heardDb << " dBFS against " << middle;
        if (ShowFigures())
            std::cout << fmt::format("{:40} peak {:6.1f}  loudest 100 ms {:6.1f}  heard {:6.1f}\n", figures.name,
                                     figures.peakDb, figures.momentDb, figures.heardDb);
    }
    if (ShowFigures()) {
        const auto [low, high] = std::ranges::minmax(heard);
        std::cout << fmt::format("heard: {:.1f} to {:.1f}, middle {:.1f}\n", low, high, middle);
    }
}

TEST_F(PackedSound, EverySongLoopsWithoutAGapOrAJumpAndNeverClips)
{
    const std::vector<Asset<Sound>> songs = SoundsUnder("sound/music/");
    ASSERT_FALSE(songs.empty());
    for (const Asset<Sound>& song : songs) {
        const Decoded sound = Decode(*song, song->variations.at(0));
        const std::string& name = song->assetKey;
        const double peakDb = Db(Decoded::Peak(sound.values));
        const std::span<const float> end = sound.FramesFrom(sound.Frames() - kSeamFrames, kSeamFrames);
        const std::span<const float> start = sound.FramesFrom(0, kSeamFrames);
        std::vector<float> seam(end.begin(), end.end());
        seam.insert(seam.end(), start.begin(), start.end());
        // A jump at the join stands out against the steps on either side of it.
        const double joinStep =
            Decoded::LargestStep(std::span(seam).subspan(seam.size() / 2 - kChannels, 2 * kChannels));
        const double nearStep = std::max(Decoded::LargestStep(end), Decoded::LargestStep(start));
        EXPECT_LT(peakDb, kLoudestPeakDb) << name;
        if (song->loop) {
            EXPECT_GT(Db(Decoded::Rms(end)), kGapDb) << name;
            EXPECT_GT(Db(Decoded::Rms(start)), kGapDb) << name;
            EXPECT_LE(joinStep, std::max(2 * nearStep, 0.01)) << name;
        }
        if (ShowFigures())
            std::cout << fmt::format(
                "{:26} {:6.2f} s  peak {:6.1f}  rms {:6.1f}  last 5 ms {:6.1f}  first 5 ms {:6.1f}  "
                "step at join {:.4f}, near it {:.4f}{}\n",
                name, double(sound.Frames()) / kRate, peakDb, Db(Decoded::Rms(sound.values)), Db(Decoded::Rms(end)),
                Db(Decoded::Rms(start)), joinStep, nearStep, song->loop ? "" : "  (plays once)");
    }
}

} // namespace
} // namespace tools

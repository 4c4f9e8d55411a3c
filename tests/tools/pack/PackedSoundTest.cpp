#include "engine/core/Files.h"
#include "engine/media/Sound.h"
#include "support/PackedContentTest.h"
#include "tools/pack/Importer.h"
#include "tools/pack/importers/sound/Samples.h"

namespace tools {
namespace {

using namespace engine;

/// Measures the game's own sounds as a player's machine decodes them.
class PackedSound : public PackedContentTest {
protected:
    std::vector<Asset<Sound>> SoundsUnder(std::string_view folderKey)
    {
        std::vector<Asset<Sound>> sounds;
        for (const std::string& key : world.Get<ContentSystem>().KeysLabelled("precache")) {
            if (key.starts_with(folderKey))
                sounds.push_back(world.Assets().Load<Sound>(key));
        }
        return sounds;
    }

    std::vector<float> Decode(const Sound& sound, const SoundVariation& variation) const
    {
        const std::filesystem::path file = folder.Path() / "stream.ogg";
        WriteFileOrThrow(file, sound.ReadStream(variation));
        return Samples::FromRaw(RunProgram({"sox", file, "-c", "1", "-t", "f32", "-"}), 1).values;
    }

    static float Peak(std::span<const float> values)
    {
        const auto [low, high] = std::ranges::minmax(values);
        return std::max(-low, high);
    }
};

TEST_F(PackedSound, NoEffectIsSilentOrClips)
{
    const std::vector<Asset<Sound>> effects = SoundsUnder("sound/effects/");
    ASSERT_FALSE(effects.empty());
    for (const Asset<Sound>& effect : effects) {
        for (const SoundVariation& variation : effect->variations) {
            const float peak = Peak(Decode(*effect, variation));
            EXPECT_GT(peak, 0.1f) << effect->assetKey;
            EXPECT_LT(peak, 0.99f) << effect->assetKey;
        }
    }
}

TEST_F(PackedSound, EverySongSoundsAcrossItsSeamAndNeverClips)
{
    constexpr std::size_t kSeamFrames = Sound::kSampleRate / 20;
    const std::vector<Asset<Sound>> songs = SoundsUnder("sound/music/");
    ASSERT_FALSE(songs.empty());
    for (const Asset<Sound>& song : songs) {
        const std::vector<float> values = Decode(*song, song->variations.at(0));
        EXPECT_LT(Peak(values), 0.99f) << song->assetKey;
        EXPECT_GT(Peak(std::span(values).first(kSeamFrames)), 0.002f) << song->assetKey;
        EXPECT_GT(Peak(std::span(values).last(kSeamFrames)), 0.002f) << song->assetKey;
        EXPECT_LT(std::abs(values.front() - values.back()), 0.05f) << song->assetKey;
    }
}

} // namespace
} // namespace tools

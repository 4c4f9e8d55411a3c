/*
 * Feeds short sound recipes and ABC tunes to the importers and checks the encoded result by
 * decoding it with sox or by playing it through the audio driver. Import turns source text into a
 * Sound whose payload is held in memory, and Decode turns one variation of it back into samples.
 * The tests need the sox program, and the last one uses SDL's disk driver in place of a real
 * device.
 */
#include "engine/core/Files.h"
#include "engine/media/AudioDriver.h"
#include "support/WorldTest.h"
#include "tools/pack/Importer.h"
#include "tools/pack/importers/sound/Samples.h"

#include <gmock/gmock.h>

#include <thread>

namespace tools {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Two bars at 120 and one at 60 that ends in a rest: 3 s and 3 s.
constexpr const char* kTune = "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\nC E G | c G E |[Q:1/4=60] C z2 |\n";

class SoundImporterTest : public WorldTest {
protected:
    // The importer is chosen by the file name, so the name's ending decides how `text` is read.
    // The key and the payload reader are set by hand because the document alone doesn't supply
    // them here.
    static Sound Import(const std::string& file, const std::string& text)
    {
        const ImportedAsset asset = Importer::For(file).importer->Import({"sound/test", file, file, text}).at(0);
        Sound sound = FromValue<Sound>(asset.document);
        sound.assetKey = asset.key;
        // The payload is captured by value, since `asset` is destroyed when this function returns
        // while the Sound still reads from it.
        sound.readPayload = [payload = asset.payload] { return payload; };
        return sound;
    }

    Samples Decode(const Sound& sound, int variation = 0) const
    {
        const std::filesystem::path file = folder.Path() / "stream.ogg";
        WriteFileOrThrow(file, sound.ReadStream(sound.variations.at(variation)));
        // sox mixes down to one channel of raw 32-bit floats; the final 1 has to agree with "-c
        // 1", or frames would be counted wrongly.
        return Samples::FromRaw(RunProgram({"sox", file, "-c", "1", "-t", "f32", "-"}), 1);
    }
};

TEST_F(SoundImporterTest, VariationsAreLevelledAndTrimmed)
{
    const Sound sound = Import("a.sound.yaml", R"(
beep:
  bus: ui
  variations: {faint: [synth 0.2 sine 440 vol 0.01 pad 0 1], loud: [synth 0.3 sine 440, synth 0.3 sine 440]}
)");
    EXPECT_EQ(sound.assetKey, "sound/effects/beep");
    EXPECT_EQ(sound.bus, "ui");
    // The second of silence that "pad 0 1" appends must be trimmed off again, leaving the 0.2 s
    // tone.
    EXPECT_NEAR(sound.variations.at(0).seconds, 0.2, 0.005);
    // A sine with an RMS of 0.14 peaks at 0.14 * √2, about 0.198. The tone at a hundredth of full
    // volume and the doubled one must both land there.
    for (const int variation : {0, 1})
        EXPECT_NEAR(std::ranges::max(Decode(sound, variation).values), 0.14 * std::sqrt(2), 0.02);
}

TEST_F(SoundImporterTest, ALoopIsExactlyAsLongAsItsBars)
{
    const Sound loop = Import("a.abc", kTune);
    EXPECT_TRUE(loop.loop);
    // Compared exactly, because surplus frames would be heard as a gap whenever the loop starts
    // over. The closing rest has to stay, unlike the trailing silence of an effect.
    EXPECT_EQ(Decode(loop).Frames(), 6u * Sound::kSampleRate);
    EXPECT_FALSE(Import("a.abc", std::string("% once\n") + kTune).loop);
}

TEST_F(SoundImporterTest, MistakesAreRefusedWithTheirPlace)
{
    // In the last two tunes a 3/4 bar needs three beats. "c G" has only two, and the pickup G
    // makes 1 + 3 + 3 = 7 beats, which is 7 / 3 = 2.33 bars.
    const struct {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"a.sound.yaml", "\nbeep: {layers: [synth 1 sine 440], colour: red}", "a.sound.yaml:2: beep: "},
        {"a.sound.yaml", "beep: {layers: [synth sine 440]}", "its length in seconds"},
        {"a.sound.yaml", "beep: {layers: [synth 1 sine 440 wobble]}", "sox"},
        {"a.sound.yaml", "beep: {layers: [synth 1 triangle 400/200 fade 0.1]}", "flat line"},
        {"a.sound.yaml", "beep: {volume: 1}", "makes no sound"},
        {"a.abc", "X:1\nM:3/4\nL:1/4\nK:C\nC E G | c G | C3 | C3 |\n", "Bar"},
        {"a.abc", "X:1\nM:3/4\nL:1/4\nK:C\nG | C E G | c G E |\n", "it loops after 2.33 bars"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { Import(c.file, c.text); }, ThrowsMessage<DataError>(HasSubstr(c.message))) << c.text;
}

TEST_F(SoundImporterTest, TheDeviceDriverPlaysWhatWasPacked)
{
    const Sound beep = Import("a.sound.yaml", "beep: {layers: [synth 0.2 sine 440]}");
    const Sound tune = Import("a.abc", kTune);
    const std::filesystem::path output = folder.Path() / "output.s16";
    // Both variables must be set before OpenDevice, as SDL reads them when it opens the audio; the
    // mixed output then goes to the file.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);

    // The number of frames with sound on the left and on the right, in at least half a second.
    const auto listen = [&](const Sound& sound, AudioDriver::Playback playback, float pan) {
        {
            const std::unique_ptr<AudioDriver> driver = AudioDriver::OpenDevice();
            driver->Start(1, sound, sound.variations[0], playback, {1, pan});
            // A frame is two 16-bit samples, 4 bytes, so kSampleRate * 2 bytes last half a second.
            const std::uintmax_t enough = file_size(output) + Sound::kSampleRate * 2;
            while (file_size(output) < enough)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The inner block ends here, so the driver is destroyed before the file is read.
            driver->Stop(1);
        }
        const std::string bytes = ReadFileOrThrow(output);
        std::array<int, 2> sounding{};
        for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
            sounding[at / 2 % 2] += bytes[at] || bytes[at + 1];
        return sounding;
    };

    // Double pitch plays the 0.2 s beep in 0.1 s, and a pan of -1 must leave the right side fully
    // silent.
    const auto [left, right] = listen(beep, {.pitch = 2}, -1);
    EXPECT_NEAR(left, 0.1 * Sound::kSampleRate, 100);
    EXPECT_EQ(right, 0);
    EXPECT_GT(listen(tune, {.loop = true, .streamed = true}, 0)[1], Sound::kSampleRate / 4);
}

} // namespace
} // namespace tools

/*
 * Runs a video decoder over small films that ffmpeg renders for each test, so that program must be
 * installed. One decoder yields pictures by time and then the sound, while damaged or foreign
 * bytes must throw from the constructor.
 */
#include "engine/media/VideoDecoder.h"
#include "engine/core/Files.h"
#include "support/WorldTest.h"
#include "tools/pack/Importer.h"

namespace engine {
namespace {

/// A red second and a blue one, of a width that is no multiple of the scaler's blocks, over a mono tone of 100 Hz.
std::string Film(const std::string& name)
{
    const TemporaryFolder folder;
    const std::string file = folder.Path() / name;
    // ffmpeg takes the container format from the extension of the name.
    tools::RunProgram({"ffmpeg", "-nostdin", "-filter_complex",
                       "color=red:50x30:10:1[a];color=blue:50x30:10:1[b];[a][b]concat;sine=100:r=22050:d=2", file});
    return ReadFileOrThrow(file);
}

TEST(VideoDecoder, GivesEachPictureOnceAtItsTimeAndTheSoundAtTheMixersRate)
{
    VideoDecoder video(Film("film.mp4"));
    EXPECT_NEAR(video.Seconds(), 2, 0.1);
    EXPECT_EQ(video.FrameRate(), 10);
    EXPECT_GT(video.AdvanceTo(0.92).value().At(49, 29).r, 240);
    // At 10 pictures a second 0.92 and 0.98 share the picture that began at 0.9.
    EXPECT_FALSE(video.AdvanceTo(0.98));
    EXPECT_GT(video.AdvanceTo(1.01).value().At(49, 29).b, 240);
    EXPECT_TRUE(video.AdvanceTo(5));
    EXPECT_FALSE(video.AdvanceTo(6));

    const std::vector<StereoFrame> sound = video.DecodeSound();
    ASSERT_NEAR(sound.size(), 2 * Sound::kSampleRate, 4096);
    int rises = 0;
    // Counts one rise through zero per period over the middle second; a wrong sample rate would
    // shift the count.
    for (int at = Sound::kSampleRate / 2; at < 3 * Sound::kSampleRate / 2; ++at)
        rises += sound[at - 1][1] < 0 && sound[at][1] >= 0;
    EXPECT_NEAR(rises, 100, 1);
}

TEST(VideoDecoder, RefusesDamagedFilesAndOtherFormats)
{
    for (const std::string& bytes : {std::string(), Film("film.mp4").substr(0, 900), Film("film.avi")})
        EXPECT_THROW(VideoDecoder{bytes}, DataError);
}

} // namespace
} // namespace engine

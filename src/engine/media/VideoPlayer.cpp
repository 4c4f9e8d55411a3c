/*
 * Plays a video as a sequence that advances once a frame: it loads the whole file, decodes all of
 * its sound, then shows whichever picture is due by a clock of real time. Starting another video
 * first stops the one that was running. A failure to load or decode ends in `OnError`, a full run
 * in `OnFinished`.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSystem.h"
#include "engine/media/VideoDecoder.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(VideoPlayer)

void VideoPlayer::Play(std::string address)
{
    Stop();
    mPaused = false;
    mSeconds = 0;
    mFrameCount = 0;
    mRunning = StartSequence(Run(std::move(address)));
}

void VideoPlayer::SetPaused(bool paused)
{
    mPaused = paused;
    mCountedAt = Time::Real();
    if (mVoice)
        AudioSystem::Get().SetDirectPaused(mVoice, paused);
}

void VideoPlayer::Stop()
{
    mRunning.Stop();
    if (mVoice)
        AudioSystem::Get().StopDirect(std::exchange(mVoice, 0));
}

Sequence VideoPlayer::Run(std::string address)
{
    // Without this wait a missing file could raise `OnError` while `Play` is still running.
    co_await NextFrame();
    std::optional<std::string> bytes;
    std::string failure = "the file cannot be read";
    if (address.starts_with("http://") || address.starts_with("https://")) {
        const HttpRequest request{.url = address};
        const Task<HttpResponse> fetching = World::Current().Get<HttpClient>().Fetch(request);
        const HttpResponse response = co_await fetching;
        failure = response.ErrorText();
        if (response.IsSuccess())
            bytes = response.body;
    } else {
        bytes = ReadFile(address);
    }
    if (bytes)
        co_await Show(std::move(*bytes));
    else
        Fail(failure);
}

Sequence VideoPlayer::Show(std::string bytes)
{
    try {
        VideoDecoder video(std::move(bytes));
        const auto texture = std::make_shared<Texture>(video.Width(), video.Height());
        mScreen->SetSprite(Sprite::FromTexture(texture));
        mFrameRate = video.FrameRate();
        mVoice = AudioSystem::Get().PlayDirect(video.DecodeSound(), mVolume);
        // Rounded, since 10.01 seconds at 29.97 frames a second make 299.9997, which truncation
        // would turn into 299.
        mFrameCount = std::llround(video.Seconds() * mFrameRate);
        // Starts the clock only now, after the decoding, and applies to the new voice a pause that
        // was asked for during loading.
        SetPaused(mPaused);
        OnStarted.Raise();

        while (mSeconds < video.Seconds()) {
            if (std::optional<Bitmap> picture = video.AdvanceTo(mSeconds))
                texture->Update(std::move(*picture));
            co_await NextFrame();
            const double now = Time::Real();
            // A frame that took 0.1 seconds moves the video on by as much, so it skips pictures
            // instead of falling behind its sound.
            mSeconds += mPaused ? 0 : now - mCountedAt;
            mCountedAt = now;
        }
    } catch (const DataError& error) {
        Fail(error.what());
        co_return;
    }
    Stop();
    OnFinished.Raise();
}

void VideoPlayer::Fail(const std::string& reason)
{
    Stop();
    OnError.Raise(reason);
}

} // namespace engine

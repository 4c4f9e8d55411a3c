#pragma once

#include "engine/media/AudioDriver.h"
#include "engine/ui/Image.h"

namespace engine {

/// Plays a video in an image, in real time. Its sound goes straight to the device, past the buses and their pause.
class VideoPlayer final : public Component {
public:
    Ref<Image> mScreen;
    float mVolume = 1;

    /// The first picture shows.
    Event<> OnStarted;
    Event<> OnFinished;
    /// The video could not be loaded, or is damaged; it has stopped.
    Event<const std::string&> OnError;

    /// A file, or an HTTP address, which is fetched whole before it plays. No event is raised before this returns.
    void Play(std::string address);
    void SetPaused(bool paused);
    void Stop();

    /// 0 until it has started.
    std::int64_t FrameCount() const { return mFrameCount; }
    std::int64_t Frame() const { return std::min(std::int64_t(mSeconds * mFrameRate), mFrameCount); }
    double FrameRate() const { return mFrameRate; }

private:
    void OnDisable() override { Stop(); }

    Sequence Run(std::string address);
    Sequence Show(std::string bytes);
    void Fail(const std::string& reason);

    SequenceHandle mRunning;
    VoiceId mVoice = 0;
    bool mPaused = false;
    /// The real time up to which `mSeconds` has been counted.
    double mCountedAt = 0;
    double mSeconds = 0;
    double mFrameRate = 0;
    std::int64_t mFrameCount = 0;
};
BOOST_DESCRIBE_STRUCT(VideoPlayer, (Component), (mScreen, mVolume))

} // namespace engine

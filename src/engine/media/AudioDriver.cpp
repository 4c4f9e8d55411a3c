/*
 * Plays voices through SDL_mixer: decoded sounds on channels whose index in mChannels is also the
 * mixer's channel number, and one streamed sound on its music player. Start picks between the two,
 * and later calls find the voice by its number. Voice 0 marks a vacant channel. The driver does
 * not watch for the end of a sound, so a channel stays taken until Stop is called for its voice.
 */
#include "engine/media/AudioDriver.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int kBufferFrames = 512;
constexpr int kMixerChannels = 48;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// The reader does not copy the bytes, so they must outlive whatever reads through it.
SDL_RWops* ReaderOf(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

int MixerVolume(float gain)
{
    // The mixer's full volume is 128, so a gain of 0.5 gives 64.
    return RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME);
}

/// The mixer has no pitch control, so a voice at another pitch plays a copy of its own.
std::vector<StereoFrame> Resample(const Mix_Chunk& chunk, float pitch)
{
    // The cast holds because the device is opened as 16-bit stereo and the mixer converts what it
    // loads to that format.
    const std::span source(reinterpret_cast<const StereoFrame*>(chunk.abuf), chunk.alen / sizeof(StereoFrame));
    std::vector<StereoFrame> frames;
    frames.reserve(std::size_t(float(source.size()) / pitch));
    // The pitch is the step through the source and must be above 0. At pitch 2, five source frames
    // give the frames at 0 and 2; position 4 is left out because it has no next frame to blend
    // with.
    for (double at = 0; at + 1 < double(source.size()); at += pitch) {
        const auto index = std::size_t(at);
        const auto between = [&](int side) {
            // Position 1.5 lies halfway between frames 1 and 2, so samples 100 and 200 give 150.
            return std::int16_t(std::lerp(source[index][side], source[index + 1][side], at - double(index)));
        };
        frames.push_back({between(0), between(1)});
    }
    return frames;
}

class MixerDriver final : public AudioDriver {
public:
    MixerDriver()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw std::runtime_error(SDL_GetError());
        // The last 0 allows the device no other format, which Resample and StartFrames rely on.
        if (Mix_OpenAudioDevice(Sound::kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
            // The text is copied before the shutdown, which could change it. The destructor does
            // not run after a throw here, so the subsystem is closed by hand.
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error(reason);
        }
        Mix_AllocateChannels(kMixerChannels);
    }

    ~MixerDriver() override
    {
        // Members are destroyed only after this body, when the mixer is already closed, so music
        // and chunks are freed here first.
        Mix_HaltChannel(-1);
        mStream.music.reset();
        mChannels = {};
        mDecoded.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(VoiceId voice, const Sound& sound, const SoundVariation& variation, Playback playback,
               Level level) override
    {
        if (playback.streamed)
            StartStream(voice, sound, variation, playback, level);
        else
            StartChannel(voice, sound, variation, playback, level);
    }

    void StartFrames(VoiceId voice, std::vector<StereoFrame> frames, Level level) override
    {
        // When all channels are taken, the sound is dropped without a message.
        const std::optional<int> vacant = ChannelOf(0);
        if (!vacant || frames.empty())
            return;
        mChannels[*vacant].voice = voice;
        // SetLevel finds the channel by its voice, so the voice is set first. Playing starts last,
        // so no sample is mixed at the channel's former volume.
        SetLevel(voice, level);
        Mix_PlayChannel(*vacant, mChannels[*vacant].Own(std::move(frames)), 0);
    }

    void SetLevel(VoiceId voice, Level level) override
    {
        if (voice == mStream.voice) {
            // The stream follows the gain only, and its pan has no effect.
            Mix_VolumeMusic(MixerVolume(level.gain));
        } else if (const std::optional<int> channel = ChannelOf(voice)) {
            // Panning turns down the far side and leaves the near one full: a pan of 0.5 gives
            // left 127 and right 255.
            const auto side = [](float away) { return Uint8(255 * Clamp01(1 - away)); };
            Mix_Volume(*channel, MixerVolume(level.gain));
            Mix_SetPanning(*channel, side(level.pan), side(-level.pan));
        }
    }

    void SetPaused(VoiceId voice, bool paused) override
    {
        if (voice == mStream.voice)
            (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
        else if (const std::optional<int> channel = ChannelOf(voice))
            (paused ? Mix_Pause : Mix_Resume)(*channel);
    }

    void Stop(VoiceId voice) override
    {
        if (voice == mStream.voice) {
            mStream.music.reset();
            mStream.voice = 0;
        } else if (const std::optional<int> channel = ChannelOf(voice)) {
            // The channel must be halted before its samples are freed, since the mixer may still
            // be reading them.
            Mix_HaltChannel(*channel);
            mChannels[*channel] = {};
        }
    }

private:
    struct Channel {
        VoiceId voice = 0;
        // The chunk made by Own points into these samples, so they must stay until it is freed.
        // Both are empty while the channel plays a shared chunk from mDecoded.
        std::vector<StereoFrame> frames;
        Chunk chunk{nullptr, &Mix_FreeChunk};

        /// Keeps samples that only this channel plays.
        Mix_Chunk* Own(std::vector<StereoFrame> own)
        {
            frames = std::move(own);
            chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(frames.data()),
                                          Uint32(frames.size() * sizeof(StereoFrame))));
            return chunk.get();
        }
    };
    struct Stream {
        VoiceId voice = 0;
        // The music is decoded from these bytes as it plays. Being declared before it, they are
        // destroyed after it.
        std::string bytes;
        Music music{nullptr, &Mix_FreeMusic};
    };

    std::optional<int> ChannelOf(VoiceId voice) const
    {
        const auto found = std::ranges::find(mChannels, voice, &Channel::voice);
        return found == mChannels.end() ? std::nullopt : std::optional(int(found - mChannels.begin()));
    }

    Mix_Chunk* Decoded(const Sound& sound, const SoundVariation& variation)
    {
        // The offset is part of the key, so variations of one asset are decoded apart. A failed
        // decode stays as a null entry, so it is logged once and not tried again.
        const auto [place, added] = mDecoded.try_emplace({sound.assetKey, variation.offset}, nullptr, &Mix_FreeChunk);
        if (added) {
            const std::string bytes = sound.ReadStream(variation);
            place->second.reset(Mix_LoadWAV_RW(ReaderOf(bytes), SDL_TRUE));
            if (!place->second)
                Log::Error("{} cannot be decoded: {}", sound.assetKey, Mix_GetError());
        }
        return place->second.get();
    }

    void StartChannel(VoiceId voice, const Sound& sound, const SoundVariation& variation, Playback playback,
                      Level level)
    {
        const std::optional<int> vacant = ChannelOf(0);
        Mix_Chunk* chunk = Decoded(sound, variation);
        if (!vacant || !chunk)
            return;

        Channel& channel = mChannels[*vacant];
        channel.voice = voice;
        // At pitch 1 the channels share the decoded chunk, which stays in mDecoded until the
        // driver closes.
        if (playback.pitch != 1)
            chunk = channel.Own(Resample(*chunk, playback.pitch));
        SetLevel(voice, level);
        // Here the number counts repeats, so 0 plays once. Mix_PlayMusic counts plays, so
        // StartStream passes 1 for the same.
        Mix_PlayChannel(*vacant, chunk, playback.loop ? -1 : 0);
    }

    void StartStream(VoiceId voice, const Sound& sound, const SoundVariation& variation, Playback playback, Level level)
    {
        // The old music reads from mStream.bytes, so it has to go before they are replaced.
        mStream.music.reset();
        mStream.voice = voice;
        mStream.bytes = sound.ReadStream(variation);
        mStream.music.reset(Mix_LoadMUS_RW(ReaderOf(mStream.bytes), SDL_TRUE));
        SetLevel(voice, level);
        if (!mStream.music || Mix_PlayMusic(mStream.music.get(), playback.loop ? -1 : 1) != 0)
            Log::Error("{} cannot be played: {}", sound.assetKey, Mix_GetError());
    }

    std::map<std::pair<std::string, std::int64_t>, Chunk> mDecoded;
    std::array<Channel, kMixerChannels> mChannels;
    Stream mStream;
};

} // namespace

std::unique_ptr<AudioDriver> AudioDriver::OpenDevice()
{
    return std::make_unique<MixerDriver>();
}

} // namespace engine

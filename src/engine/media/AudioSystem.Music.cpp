/*
 * Keeps one song current and works through a playlist. `PlaySong` and `StartPlaylist` replace
 * `mPlaylist` and go through `SwitchSong`, which fades out the streamed voices and queues the new
 * one under `mSongVoice`. At the end of each update, `FollowSong` notices when that voice is gone
 * and takes the next song or clears the state.
 */
#include "engine/media/AudioSystem.h"

namespace engine {
namespace {

constexpr float kSongChangeSeconds = 0.25f;

} // namespace

void AudioSystem::PlaySong(std::string_view name)
{
    mPlaylist.clear();
    SwitchSong(name);
}

void AudioSystem::StartPlaylist(std::string_view name)
{
    const auto playlist = Setup().playlists.find(name);
    if (playlist == Setup().playlists.end() || playlist->second.empty()) {
        WarnOnce("playlist", name);
        return;
    }
    mPlaylist.assign(playlist->second.begin(), playlist->second.end());
    PlayNextSong();
}

void AudioSystem::StopSong(float fadeSeconds)
{
    mPlaylist.clear();
    mSong.clear();
    Stop(std::exchange(mSongVoice, 0), fadeSeconds);
}

void AudioSystem::FinishSong()
{
    mPlaylist.clear();
    CatchUp();
    Voice* voice = FindVoice(mSongVoice);
    // The loop ends at the next whole pass: with a pass of 60 seconds and an age of 130, `life`
    // becomes 180. A waiting song's negative age counts as 0, which gives it one full pass.
    if (voice && voice->playback.loop) {
        const double pass = voice->variation->seconds;
        voice->life = (std::floor(std::max(voice->age, 0.0) / pass) + 1) * pass;
    }
}

void AudioSystem::PlayNextSong()
{
    // The song moves to the back before it plays, so A B C becomes B C A and the list never runs
    // out.
    std::ranges::rotate(mPlaylist, mPlaylist.begin() + 1);
    SwitchSong(mPlaylist.back());
}

void AudioSystem::SwitchSong(std::string_view name)
{
    Record({AudioRequest::Kind::Song, std::string(name)});
    const auto isSong = [](const Voice& voice) { return voice.playback.streamed; };
    Fade(isSong, kSongChangeSeconds);

    const Asset<Sound> song = FindSound(name);
    mSong = song ? name : "";
    mSongVoice = 0;
    if (song) {
        // `Fade` has already removed songs that could end at once, so only one that is still
        // fading causes a wait.
        const double wait = std::ranges::any_of(mVoices, isSong) ? kSongChangeSeconds : 0;
        Voice& voice = AddVoice(song, {.delaySeconds = wait});
        voice.playback.streamed = true;
        mSongVoice = voice.id;
        Apply();
    }
}

void AudioSystem::FollowSong()
{
    if (!mSongVoice || IsPlaying(mSongVoice))
        return;
    if (mPlaylist.empty())
        StopSong(0);
    else
        PlayNextSong();
}

} // namespace engine

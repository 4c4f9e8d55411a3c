#pragma once

#include "engine/core/Reflect.h"

namespace engine {

/// One step of an audio event. It does each thing that it names, and names at least one.
struct AudioAction {
    SoundName play;
    /// Fades out every voice of this sound.
    SoundName stop;
    SongName song;
    bool stopSong = false;
    /// Lets the song play to its end, and then leaves silence.
    bool finishSong = false;
    /// Turns these buses to `volume`, a fraction of their usual level.
    std::vector<std::string> buses;
    float volume = 1;
    /// The length of the fade for `stop`, `stopSong` and `buses`.
    float seconds = 0.2f;
};
BOOST_DESCRIBE_STRUCT(AudioAction, (), (play, stop, song, stopSong, finishSong, buses, volume, seconds))

/// The game's buses, playlists and audio events.
struct MixerSetup {
    static constexpr std::string_view kKey = "sound/mixer";
    /// The bus that the music switch mutes. The effects switch mutes all others.
    static constexpr std::string_view kMusicBus = "music";

    void Validate() const;

    /// The name under which the game asks what is playing.
    std::string playlistController;
    /// Each bus's usual level.
    std::map<std::string, float, std::less<>> buses;
    std::map<std::string, std::vector<SongName>, std::less<>> playlists;
    std::map<std::string, std::vector<AudioAction>, std::less<>> events;
};
BOOST_DESCRIBE_STRUCT(MixerSetup, (), (playlistController, buses, playlists, events))

} // namespace engine

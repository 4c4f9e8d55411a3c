/*
 * Checks the audio system without making a sound: a driver that records its calls takes the place
 * of the real one, and the tests read from its map which voices exist, how loud they are and
 * whether they are paused. A voice enters the map on Start and leaves it on Stop, so the map shows
 * what would be heard at this moment. The fixture defines one short effect, three songs, two
 * buses, a playlist and two events, and time is moved on by running frames.
 */
#include "engine/media/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Heard {
    std::string name;
    AudioDriver::Level level;
    bool paused = false;
};

struct Loudspeaker final : AudioDriver {
    explicit Loudspeaker(std::map<VoiceId, Heard>& voices) : voices(voices) {}

    void Start(VoiceId voice, const Sound& sound, const SoundVariation&, Playback, Level level) override
    {
        voices[voice] = {sound.AssetName(), level};
    }
    // Using at() makes a call for a voice that was not started, or has already been stopped, throw
    // instead of quietly adding an entry.
    void SetLevel(VoiceId voice, Level level) override { voices.at(voice).level = level; }
    void SetPaused(VoiceId voice, bool paused) override { voices.at(voice).paused = paused; }
    void Stop(VoiceId voice) override { voices.erase(voice); }

    std::map<VoiceId, Heard>& voices;
};

using Names = std::vector<std::string>;

class AudioSystemTest : public WorldTest {
protected:
    AudioSystemTest()
    {
        assets.Add("sound/effects/pop", "{type: Sound, volume: 0.8, voices: 2, variations: [{seconds: 1}]}");
        assets.Add("sound/music/waltz", "{type: Sound, bus: music, loop: true, variations: [{seconds: 4}]}");
        assets.Add("sound/music/march", "{type: Sound, bus: music, variations: [{seconds: 2}]}");
        assets.Add("sound/music/polka", "{type: Sound, bus: music, variations: [{seconds: 2}]}");
        assets.Add("sound/mixer", R"(
type: MixerSetup
buses: {music: 0.5, effects: 1}
playlists: {parade: [march, polka]}
events:
  duck: [{buses: [music], volume: 0.2, seconds: 1}, {play: pop}]
  last_round: [{finishSong: true}]
)");
        audio.UseDriver(std::make_unique<Loudspeaker>(heard));
    }
    // The driver refers to the map in this fixture, which is destroyed before the world and its
    // audio system. Replacing the driver here keeps it from touching a map that is gone.
    ~AudioSystemTest() override { audio.UseDriver(std::make_unique<AudioDriver>()); }

    Names Playing() const
    {
        Names names;
        // The map is sorted by voice id, and ids grow, so the names come out in the order in which
        // they were started.
        for (const auto& [id, voice] : heard)
            names.push_back(voice.name);
        return names;
    }
    // Needs at least one voice. In tests with a song and an effect the song is started first, so
    // this is the gain of the song.
    float FirstGain() const { return heard.begin()->second.level.gain; }

    std::map<VoiceId, Heard> heard;
    AudioSystem& audio = world.Get<AudioSystem>();
};

TEST_F(AudioSystemTest, ASoundTooManyCutsTheOldestOffAndAllEndInRealTime)
{
    Time::SetScale(0);
    const VoiceId oldest = audio.Play("pop");
    const VoiceId quiet = audio.Play("pop", {.volume = 0.25f});
    // Pop allows two voices, so the third one pushes out the first. At double pitch its one second
    // lasts half a second, which is why it has ended after 0.6 seconds while the quiet one still
    // plays.
    const VoiceId fast = audio.Play("pop", {.pitch = 2});
    RunFor(0.1);
    EXPECT_FALSE(heard.contains(oldest));
    // The sound's own volume and the one asked for are multiplied: 0.8 * 0.25 = 0.2.
    EXPECT_FLOAT_EQ(heard.at(quiet).level.gain, 0.2f);
    RunFor(0.5);
    EXPECT_FALSE(audio.IsPlaying(fast));
    EXPECT_TRUE(audio.IsPlaying(quiet));
    RunFor(0.5);
    EXPECT_EQ(Playing(), Names{});
}

TEST_F(AudioSystemTest, AMissingSoundIsRecordedAndPlaysOnceItArrives)
{
    EXPECT_EQ(audio.Play("honk"), 0u);
    EXPECT_EQ(audio.Requests().back().name, "honk");
    assets.Add("sound/effects/honk", "{type: Sound, variations: [{seconds: 1}]}");
    // The earlier failure must not be remembered as final. An id of 0 means that nothing was
    // started.
    EXPECT_NE(audio.Play("honk"), 0u);
}

TEST_F(AudioSystemTest, AnEventDucksABusAndFiresOnceAFrame)
{
    audio.PlaySong("waltz");
    EXPECT_TRUE(audio.FireEvent("duck", nullptr));
    EXPECT_FALSE(audio.FireEvent("duck", nullptr));
    EXPECT_EQ(Playing(), (Names{"waltz", "pop"}));
    RunFor(0.5);
    // The music bus stands at 0.5 and is turned towards 0.2 of that within a second. Halfway the
    // factor is 0.6, giving 0.3, and at the end 0.5 * 0.2 = 0.1.
    EXPECT_NEAR(FirstGain(), 0.3f, 0.001f);
    RunFor(1);
    EXPECT_NEAR(FirstGain(), 0.1f, 0.001f);
    EXPECT_TRUE(audio.FireEvent("duck", nullptr));
}

TEST(MixerSetup, AnEventThatDoesNothingOrTurnsAnUnknownBusIsRefused)
{
    const struct {
        const char* events;
        const char* fault;
    } cases[] = {
        {"{hush: []}", "the event 'hush' does nothing"},
        {"{hush: [{play: pop}, {volume: 0.5, seconds: 1}]}", "the event 'hush' has an action that does nothing"},
        {"{hush: [{buses: [music, speech], volume: 0}]}", "the event 'hush' names the unknown bus 'speech'"},
    };
    for (const auto& c : cases) {
        const Value setup = Value::ParseYaml(fmt::format("{{buses: {{music: 1}}, events: {}}}", c.events), "mixer");
        EXPECT_THAT([&] { FromValue<MixerSetup>(setup); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(c.fault)));
    }
}

TEST_F(AudioSystemTest, SongsNeverOverlapAndAPlaylistGoesRound)
{
    audio.PlaySong("waltz");
    // Polka is replaced before it could begin, so it is missing at this place in the order below.
    // The current song changes at once, although waltz is still fading out.
    audio.PlaySong("polka");
    audio.StartPlaylist("parade");
    EXPECT_EQ(audio.CurrentSong(), "march");
    Names order;
    RunUntil([&] {
        EXPECT_LE(heard.size(), 1u);
        // Notes a name when it differs from the last one. Frames with no voice, as between two
        // songs, are passed over.
        if (!heard.empty() && (order.empty() || order.back() != Playing()[0]))
            order.push_back(Playing()[0]);
        return order.size() == 4;
    });
    EXPECT_EQ(order, (Names{"waltz", "march", "polka", "march"}));
}

TEST_F(AudioSystemTest, ALoopThatIsToldToFinishEndsWithItsCurrentPass)
{
    audio.PlaySong("waltz");
    // Waltz lasts 4 seconds, so after 5 it is one second into its second pass. The pass ends at 8:
    // the song is still there at 7.9 and gone at 8.1.
    RunFor(5);
    audio.FireEvent("last_round", nullptr);
    RunFor(2.9);
    EXPECT_EQ(audio.CurrentSong(), "waltz");
    RunFor(0.2);
    EXPECT_EQ(audio.CurrentSong(), "");
    EXPECT_EQ(Playing(), Names{});
}

TEST_F(AudioSystemTest, ComingBackFromTheBackgroundDoesNotEndTheGamesOwnPause)
{
    const VoiceId voice = audio.Play("pop");
    audio.SetPaused(true);
    Application::Get().SetPaused(true);
    Application::Get().SetPaused(false);
    // Five seconds are longer than the sound itself, so its voice survives only because a paused
    // voice does not use up its time.
    RunFor(5);
    EXPECT_TRUE(heard.at(voice).paused);
    // While the game is paused a new sound is not queued for later but refused.
    EXPECT_EQ(audio.Play("pop"), 0u);

    audio.SetPaused(false);
    RunFor(0.5);
    EXPECT_FALSE(heard.at(voice).paused);
}

TEST_F(AudioSystemTest, TheTwoSwitchesAreSeparateAndRemembered)
{
    // No value means that the player has not chosen yet, which differs from having chosen "not
    // muted".
    EXPECT_EQ(audio.MusicMuted(), std::nullopt);
    audio.PlaySong("waltz");
    const VoiceId pop = audio.Play("pop");
    audio.SetMusicMuted(true);
    Step();
    // Muting sets the gain to 0 and keeps the voice, so the song can be heard again from where it
    // has got to.
    EXPECT_EQ(FirstGain(), 0);
    EXPECT_GT(heard.at(pop).level.gain, 0);

    audio.SetMusicMuted(false);
    audio.SetEffectsMuted(true);
    Step();
    EXPECT_GT(FirstGain(), 0);
    EXPECT_EQ(heard.at(pop).level.gain, 0);
    // A second audio system sees the choice, so it is stored outside the first one.
    EXPECT_EQ(AudioSystem(world).EffectsMuted(), true);
}

TEST_F(AudioSystemTest, ASourceIsHeardFromWhereItIsUntilItIsDisabled)
{
    const Ref<SceneObject> organ =
        Spawn("{position: [-5, 0, 0], AudioSource: {clip: pop, loop: true, playOnEnable: true, positional: true}}");
    EXPECT_LT(heard.begin()->second.level.pan, 0);
    organ->SetPosition({30, 0, 0});
    // Three seconds outlast the one-second sound, so the voice must be looping. Moving the object
    // to the right turns the pan, and the distance halves the gain from 0.8 to 0.4.
    RunFor(3);
    EXPECT_GT(heard.begin()->second.level.pan, 0);
    EXPECT_FLOAT_EQ(FirstGain(), 0.4f);
    organ->SetActive(false);
    EXPECT_EQ(Playing(), Names{});
}

} // namespace
} // namespace engine

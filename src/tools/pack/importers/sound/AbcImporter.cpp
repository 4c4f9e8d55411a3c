#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/media/MixerSetup.h"
#include "tools/pack/importers/sound/MidiLength.h"
#include "tools/pack/importers/sound/PackedSound.h"

namespace tools {
namespace {

using namespace engine;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
/// A tune with this comment line ends, rather than loops.
constexpr std::string_view kPlayOnce = "% once";
constexpr float kLoudness = 0.14f;
constexpr float kPassageSeconds = 2;
/// Further from a whole number of bars than this, a loop would come round off the beat.
constexpr double kMostBarsOff = 0.01;

/// abc2midi carries on past mistakes, and any of them puts a loop out of step.
void RefuseComplaints(const std::string& report)
{
    for (const std::string& line : Split(report, '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw DataError(line);
    }
}

/// Plays a tune in ABC notation on a General MIDI sound font.
class AbcImporter final : public Importer {
    int Version() const override { return 3; }

    std::vector<ImportedAsset> Import(const SourceFile& source) const override
    {
        const ScratchFolder scratch;
        const std::string abc = scratch.Path() / "tune.abc";
        const std::string midi = scratch.Path() / "tune.mid";
        const std::string raw = scratch.Path() / "tune.f32";
        WriteFileOrThrow(abc, source.bytes);
        RefuseComplaints(RunProgram({"abc2midi", abc, "-o", midi}));
        const auto [seconds, bars] = MeasureMidi(ReadFile(midi).value_or(""));
        if (seconds <= 0)
            throw DataError("the tune has no notes");
        const bool loop = std::ranges::count(Split(source.bytes, '\n'), kPlayOnce) == 0;
        if (loop && std::abs(bars - std::round(bars)) > kMostBarsOff)
            throw DataError(fmt::format("it loops after {:.2f} bars, and a loop is whole bars", bars));
        RunProgram({"fluidsynth", "-niq", "-r", std::to_string(Sound::kSampleRate), "-T", "raw", "-O", "float", "-F",
                    raw, kSoundFont, midi});

        Samples samples = Samples::FromRaw(ReadFileOrThrow(raw), 2);
        if (loop)
            samples.WrapAround(std::size_t(std::llround(seconds * Sound::kSampleRate)));
        else
            samples.TrimEnds();
        samples.Level(kLoudness, kPassageSeconds);

        const std::string name = std::filesystem::path(source.key).filename();
        PackedSound song({.bus = std::string(MixerSetup::kMusicBus), .loop = loop});
        song.Add(name, samples);
        return {song.Finish(Sound::SongKey(name))};
    }
};

} // namespace

REGISTER_IMPORTER(AbcImporter, ".abc")

} // namespace tools

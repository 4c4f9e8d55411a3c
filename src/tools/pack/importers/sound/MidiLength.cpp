#include "tools/pack/importers/sound/MidiLength.h"

#include "engine/core/Value.h"

#include <map>
#include <ranges>

namespace tools {
namespace {

constexpr unsigned kMetaEvent = 0xff;
constexpr unsigned kSystemEvent = 0xf0;
constexpr unsigned kSetTempo = 0x51;
constexpr unsigned kTimeSignature = 0x58;
constexpr std::int64_t kUsualTempo = 500'000;
constexpr double kUsualBarQuarters = 4;

/// Microseconds for a quarter note, by the tick from which they hold.
using Tempos = std::map<std::int64_t, std::int64_t>;
/// Quarter notes in a bar, by the tick from which they hold.
using Meters = std::map<std::int64_t, double>;

struct Reader {
    std::string_view rest;

    std::string_view Take(std::size_t count)
    {
        if (count > rest.size())
            throw engine::DataError("the MIDI file is cut short");
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }

    std::uint32_t Number(std::size_t bytes)
    {
        std::uint32_t number = 0;
        for (const unsigned char byte : Take(bytes))
            number = number << 8 | byte;
        return number;
    }

    std::uint32_t VariableNumber()
    {
        for (std::uint32_t number = 0;;) {
            const std::uint32_t byte = Number(1);
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80)
                return number;
        }
    }

    Reader Chunk()
    {
        Take(4);
        return {Take(Number(4))};
    }
};

/// Gives the tick at which the track ends.
std::int64_t ReadTrack(Reader track, Tempos& tempos, Meters& meters)
{
    std::int64_t tick = 0;
    std::size_t dataBytes = 2;
    while (!track.rest.empty()) {
        tick += track.VariableNumber();
        const std::uint32_t status = track.Number(1);
        if (status == kMetaEvent) {
            const std::uint32_t kind = track.Number(1);
            Reader data{track.Take(track.VariableNumber())};
            if (kind == kSetTempo) {
                tempos[tick] = data.Number(3);
            } else if (kind == kTimeSignature) {
                const std::uint32_t beats = data.Number(1);
                meters[tick] = beats * 4.0 / double(1u << std::min(data.Number(1), 8u));
            }
        } else if (status >= kSystemEvent) {
            track.Take(track.VariableNumber());
        } else if (status >= 0x80) {
            // Program changes (0xc_) and channel pressure (0xd_) are the two short messages.
            dataBytes = (status & 0xe0) == 0xc0 ? 1 : 2;
            track.Take(dataBytes);
        } else {
            // The status was left out as a repeat, so that was already the first data byte.
            track.Take(dataBytes - 1);
        }
    }
    return tick;
}

} // namespace

MidiLength MeasureMidi(std::string_view midi)
{
    Reader file{midi};
    Reader header = file.Chunk();
    header.Take(4);
    const std::int64_t ticksPerQuarter = std::max(header.Number(2), 2u);

    Tempos tempos{{0, kUsualTempo}};
    Meters meters{{0, kUsualBarQuarters}};
    std::int64_t end = 0;
    while (!file.rest.empty())
        end = std::max(end, ReadTrack(file.Chunk(), tempos, meters));
    // abc2midi puts tempo changes and the end a few ticks after the beat.
    const auto onTheBeat = [eighth = ticksPerQuarter / 2](std::int64_t tick) {
        return (tick + eighth / 2) / eighth * eighth;
    };
    end = onTheBeat(end);

    MidiLength length;
    for (std::int64_t until = end; const auto& [tick, barQuarters] : std::views::reverse(meters)) {
        const std::int64_t start = std::min(onTheBeat(tick), until);
        length.bars += double(until - start) / double(ticksPerQuarter) / barQuarters;
        until = start;
    }
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
        const std::int64_t start = std::min(onTheBeat(tempo->first), end);
        length.seconds += double((end - start) * tempo->second) / double(ticksPerQuarter) / 1e6;
        end = start;
    }
    return length;
}

} // namespace tools

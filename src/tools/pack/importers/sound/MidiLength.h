#pragma once

#include <string_view>

namespace tools {

struct MidiLength {
    double seconds = 0;
    /// In the time signatures of the file; 4/4 where it gives none.
    double bars = 0;
};

/// How long a standard MIDI file plays, closing rests included, to the nearest eighth note. Throws `DataError` when it
/// is damaged.
MidiLength MeasureMidi(std::string_view midi);

} // namespace tools

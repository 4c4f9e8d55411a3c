#pragma once

#include <string_view>

namespace tools {

/// How long a standard MIDI file plays, closing rests included, to the nearest eighth note. Throws `DataError` when it
/// is damaged.
double MidiSeconds(std::string_view midi);

} // namespace tools

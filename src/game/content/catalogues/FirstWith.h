#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// The first entry of a catalogue's list whose field has that value, or null.
template <class Entry, class Key, class Field>
const Entry* FirstWith(const std::vector<Entry>& entries, Field field, const Key& key)
{
    const auto found = std::ranges::find(entries, key, field);
    return found != entries.end() ? &*found : nullptr;
}

} // namespace game

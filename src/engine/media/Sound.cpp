/*
 * Reads a sound's fields and cuts single variations out of its payload.
 */
#include "engine/media/Sound.h"

namespace engine {

REGISTER_ASSET(Sound)

void Sound::Load(const AssetData& data, ReadContext& context)
{
    ReadFields(data.document, *this, context);
    // `ChooseVariation` and `MakeRoomFor` rely on both minimums.
    if (variations.empty() || voices < 1)
        throw DataError("a sound needs a variation and a voice");
    readPayload = data.readPayload;
}

std::string Sound::ReadStream(const SoundVariation& variation) const
{
    const std::string payload = readPayload ? readPayload() : std::string();
    // A stream that runs past the end is cut short.
    return std::size_t(variation.offset) < payload.size() ? payload.substr(variation.offset, variation.bytes) : "";
}

} // namespace engine

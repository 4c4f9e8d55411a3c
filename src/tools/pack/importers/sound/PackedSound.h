/*
 * Encodes each variation of a sound as a Vorbis stream of its own and joins the streams into one
 * payload, with a record of where each begins and how long it is. `Finish` packs what has been
 * added so far.
 */
#pragma once

#include "engine/media/Sound.h"
#include "tools/pack/Importer.h"
#include "tools/pack/importers/sound/Samples.h"

namespace tools {

/// Gathers the variations of one sound into the asset that `engine::Sound` loads.
class PackedSound {
public:
    explicit PackedSound(const engine::SoundSettings& settings)
    {
        static_cast<engine::SoundSettings&>(mSound) = settings;
    }

    void Add(std::string name, const Samples& samples)
    {
        const std::string stream = samples.EncodeVorbis();
        // The offset is the payload's size before the stream is appended. After a first stream of
        // 1000 bytes, the second starts at 1000.
        mSound.variations.push_back({std::move(name), samples.Seconds(), std::ssize(mPayload), std::ssize(stream)});
        mPayload += stream;
    }

    ImportedAsset Finish(std::string key) const { return {std::move(key), "Sound", engine::ToValue(mSound), mPayload}; }

private:
    engine::Sound mSound;
    std::string mPayload;
};

} // namespace tools

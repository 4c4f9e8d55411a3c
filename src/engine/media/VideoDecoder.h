#pragma once

#include "engine/media/AudioDriver.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// Reads an MP4 or WebM file that is held in memory, forwards only. Every operation throws `DataError` when the file is
/// damaged.
class VideoDecoder {
public:
    explicit VideoDecoder(std::string bytes);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double Seconds() const;
    double FrameRate() const;

    /// The whole sound track; empty when there is none.
    std::vector<StereoFrame> DecodeSound() const;
    /// The picture that shows at that time, unless it has been given already.
    std::optional<Bitmap> AdvanceTo(double seconds);

private:
    class Track;

    std::string mBytes;
    std::unique_ptr<Track> mPictures;
    /// The track holds a picture whose time has not come yet.
    bool mHasNext = false;
};

} // namespace engine

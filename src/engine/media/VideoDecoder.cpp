/*
 * Decodes a video held in memory, through FFmpeg functions reached by `VideoLibraries`. A `Track`
 * reads the bytes through `MemoryFile`, feeds one stream's packets to its codec and gives the
 * frames one by one. `VideoDecoder` keeps a picture track with the next frame already decoded, so
 * `AdvanceTo` can compare its time with the clock before giving it out. `DecodeSound` runs a
 * second track from start to end. FFmpeg's errors become a `DataError` in `Checked`.
 */
#include "engine/media/VideoDecoder.h"

#include "engine/media/VideoLibraries.h"

namespace engine {
namespace {

constexpr int kReadBufferBytes = 32 << 10;
/// The sound is decoded in one piece, so its length needs a bound.
constexpr std::size_t kLongestSoundSeconds = 600;

const VideoLibraries& Av()
{
    return VideoLibraries::Get();
}

/// Owns what FFmpeg frees through a pointer to its pointer.
template <class T, auto VideoLibraries::*Free>
struct Freer {
    void operator()(T* pointer) const { (Av().*Free)(&pointer); }
};
template <class T, auto VideoLibraries::*Free>
using Owned = std::unique_ptr<T, Freer<T, Free>>;
using Frame = Owned<AVFrame, &VideoLibraries::av_frame_free>;

// The buffer is freed through the reader because FFmpeg may have replaced the one it was given,
// and `avio_context_free` does not free it.
struct ReaderFreer {
    void operator()(AVIOContext* reader) const
    {
        Av().av_freep(&reader->buffer);
        Av().avio_context_free(&reader);
    }
};

struct ScalerFreer {
    void operator()(SwsContext* scaler) const { Av().sws_freeContext(scaler); }
};

// Negative results are errors; others pass through, so a call can be wrapped where its value is
// used.
int Checked(int result)
{
    if (result >= 0)
        return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    Av().av_strerror(result, text.data(), text.size());
    throw DataError(fmt::format("the video cannot be read: {}", text.data()));
}

struct MemoryFile {
    std::string_view bytes;
    std::int64_t position = 0;

    static int Read(void* self, std::uint8_t* buffer, int room)
    {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        // This also covers a position that `Seek` put past the end, where `copy` would throw.
        if (file.position >= std::ssize(file.bytes))
            return AVERROR_EOF;
        // `copy` stops at the end: with 100 bytes and a position of 90, a larger room still gives
        // 10.
        const auto count = int(file.bytes.copy(reinterpret_cast<char*>(buffer), room, file.position));
        file.position += count;
        return count;
    }

    static std::int64_t Seek(void* self, std::int64_t offset, int whence)
    {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        // FFmpeg asks for the length this way, and the position must not move.
        if (whence == AVSEEK_SIZE)
            return std::ssize(file.bytes);
        return whence == SEEK_SET && offset >= 0 ? file.position = offset : AVERROR(EINVAL);
    }
};

Bitmap ToBitmap(const AVFrame& frame, int width, int height)
{
    const std::unique_ptr<SwsContext, ScalerFreer> scaler(
        Av().sws_getContext(frame.width, frame.height, AVPixelFormat(frame.format), width, height, AV_PIX_FMT_RGBA,
                            SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
        throw DataError("the video's pictures cannot be converted");
    // The scaler writes in blocks that may reach past a row's end, so it gets a padded frame of its own making.
    const Frame converted(Av().av_frame_alloc());
    Checked(Av().sws_scale_frame(scaler.get(), converted.get(), &frame));

    Bitmap bitmap = Bitmap::Filled(width, height, {});
    // Rows are copied one at a time because `linesize` may include padding: 100 pixels take 400
    // bytes, but the next row can begin later.
    for (int y = 0; y < height; ++y)
        std::memcpy(&bitmap.At(0, y), converted->data[0] + y * converted->linesize[0], width * sizeof(Rgba8));
    return bitmap;
}

} // namespace

/// The decoded frames of one of the file's streams, in the order in which they play.
class VideoDecoder::Track {
public:
    Track(std::string_view bytes, AVMediaType type) : mFile{bytes}
    {
        OpenContainer();
        const AVCodec* codec = nullptr;
        const int index = Av().av_find_best_stream(mContainer.get(), type, -1, -1, &codec, 0);
        // The codec then stays unset, so callers must test `stream` before `DecodeNext`. A stream
        // without a decoder gives a different error, and `Checked` throws.
        if (index == AVERROR_STREAM_NOT_FOUND)
            return;
        stream = mContainer->streams[Checked(index)];
        mCodec.reset(Av().avcodec_alloc_context3(codec));
        Checked(Av().avcodec_parameters_to_context(mCodec.get(), stream->codecpar));
        // This is set before opening, so that the decoder itself refuses larger pictures.
        mCodec->max_pixels = Bitmap::kLargestSide * Bitmap::kLargestSide;
        Checked(Av().avcodec_open2(mCodec.get(), codec, nullptr));
    }

    double Seconds() const { return double(mContainer->duration) / AV_TIME_BASE; }
    // With a time base of 1/90000, a timestamp of 45000 is 0.5 seconds.
    double FrameSeconds() const { return double(frame->best_effort_timestamp) * av_q2d(stream->time_base); }

    /// Fills `frame`, or gives false at the end.
    bool DecodeNext()
    {
        int result = 0;
        // EAGAIN means that the decoder needs more input, and several packets may go in before a
        // frame comes out.
        while ((result = Av().avcodec_receive_frame(mCodec.get(), frame.get())) == AVERROR(EAGAIN))
            Feed();
        return result != AVERROR_EOF && Checked(result) == 0;
    }

    /// Null when the file has none of that type.
    const AVStream* stream = nullptr;
    Frame frame{Av().av_frame_alloc()};

private:
    void OpenContainer()
    {
        Av().av_log_set_level(AV_LOG_QUIET);
        mReader.reset(Av().avio_alloc_context(static_cast<unsigned char*>(Av().av_malloc(kReadBufferBytes)),
                                              kReadBufferBytes, 0, &mFile, &MemoryFile::Read, nullptr,
                                              &MemoryFile::Seek));
        AVFormatContext* container = Av().avformat_alloc_context();
        container->pb = mReader.get();
        // Other formats include playlists, through which a download could open files and addresses of its choosing.
        container->format_whitelist = Av().av_strdup("mp4,webm");
        // `avformat_open_input` frees the container itself when it fails, so `mContainer` takes it
        // over only afterwards.
        Checked(Av().avformat_open_input(&container, "", nullptr, nullptr));
        mContainer.reset(container);
        Checked(Av().avformat_find_stream_info(container, nullptr));
    }

    void Feed()
    {
        const Owned<AVPacket, &VideoLibraries::av_packet_free> packet(Av().av_packet_alloc());
        const int result = Av().av_read_frame(mContainer.get(), packet.get());
        // The null packet makes the decoder hand out the frames it still holds. After those it
        // reports the end and no longer asks for input, which stops the loop in `DecodeNext`.
        if (result == AVERROR_EOF)
            Checked(Av().avcodec_send_packet(mCodec.get(), nullptr));
        else if (Checked(result) == 0 && packet->stream_index == stream->index)
            Checked(Av().avcodec_send_packet(mCodec.get(), packet.get()));
    }

    // The reader holds the address of `mFile`, so a track must stay where it was made. Members are
    // destroyed in reverse order, which closes the container before the reader it uses.
    MemoryFile mFile;
    std::unique_ptr<AVIOContext, ReaderFreer> mReader;
    Owned<AVFormatContext, &VideoLibraries::avformat_close_input> mContainer;
    Owned<AVCodecContext, &VideoLibraries::avcodec_free_context> mCodec;
};

VideoDecoder::VideoDecoder(std::string bytes)
    : mBytes(std::move(bytes)), mPictures(std::make_unique<Track>(mBytes, AVMEDIA_TYPE_VIDEO))
{
    mHasNext = mPictures->stream && mPictures->DecodeNext();
    // `mHasNext` is tested first because `FrameRate` needs a stream. The negated comparisons also
    // refuse NaN, which a rate of 0/0 gives.
    if (!mHasNext || !(Seconds() > 0) || !(FrameRate() > 0))
        throw DataError("the video has no pictures");
    if (std::min(Width(), Height()) < 1 || std::max(Width(), Height()) > Bitmap::kLargestSide)
        throw DataError("the video's pictures are too large");
}

// The destructor is defined here because the `unique_ptr` needs `Track` to be complete.
VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const
{
    return mPictures->stream->codecpar->width;
}

int VideoDecoder::Height() const
{
    return mPictures->stream->codecpar->height;
}

double VideoDecoder::Seconds() const
{
    return mPictures->Seconds();
}

double VideoDecoder::FrameRate() const
{
    return av_q2d(mPictures->stream->r_frame_rate);
}

std::vector<StereoFrame> VideoDecoder::DecodeSound() const
{
    // A separate track leaves the pictures at their place.
    Track track(mBytes, AVMEDIA_TYPE_AUDIO);
    const Owned<SwrContext, &VideoLibraries::swr_free> resampler(Av().swr_alloc());
    std::vector<StereoFrame> sound;
    // The bound is 600 * 44,100 = 26,460,000 samples per channel. It is tested between frames, so
    // the last one may go past it.
    while (track.stream && sound.size() < kLongestSoundSeconds * Sound::kSampleRate && track.DecodeNext()) {
        const Frame converted(Av().av_frame_alloc());
        // The resampler takes its output settings from this frame and allocates the samples
        // itself. Interleaved stereo puts them all in `data[0]`.
        Av().av_channel_layout_default(&converted->ch_layout, std::tuple_size_v<StereoFrame>);
        converted->sample_rate = Sound::kSampleRate;
        converted->format = AV_SAMPLE_FMT_S16;
        Checked(Av().swr_convert_frame(resampler.get(), converted.get(), track.frame.get()));
        const auto* first = reinterpret_cast<const StereoFrame*>(converted->data[0]);
        sound.insert(sound.end(), first, first + converted->nb_samples);
    }
    return sound;
}

// With pictures at 0, 0.04, 0.08 and 0.12, a call for 0.1 passes the first three, converts only
// the one at 0.08 and keeps 0.12 waiting. Another call for 0.1, or for an earlier time, gives
// nothing.
std::optional<Bitmap> VideoDecoder::AdvanceTo(double seconds)
{
    Frame due;
    while (mHasNext && mPictures->FrameSeconds() <= seconds) {
        // The swap gives the decoder a fresh frame, since decoding the next one would overwrite
        // the picture that is due.
        due = std::exchange(mPictures->frame, Frame(Av().av_frame_alloc()));
        mHasNext = mPictures->DecodeNext();
    }
    return due ? std::optional(ToBitmap(*due, Width(), Height())) : std::nullopt;
}

} // namespace engine

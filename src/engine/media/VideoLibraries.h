#pragma once

#include "engine/core/Value.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {

/// FFmpeg's libraries, opened when a video first plays. Linked to the program, they and the seventy that they bring
/// would be loaded and bound at every launch, which takes longer than drawing a frame. Each function keeps its own name
/// and the type that its header declares, and nothing else of the libraries may be called.
struct VideoLibraries {
    /// Opens them once, and keeps them open. Throws `DataError` when they cannot be opened.
    static const VideoLibraries& Get();

private:
    /// A handle that is never closed, since what it gave out may still be in use at exit.
    class Library {
    public:
        Library(std::string_view name, int majorVersion);

        template <class Function>
        Function Find(const char* name) const
        {
            return reinterpret_cast<Function>(FindSymbol(name));
        }

    private:
        void* FindSymbol(const char* name) const;

        std::string mFile;
        void* mHandle = nullptr;
    };

    // Each first opens those that it needs, so they come in this order.
    Library mUtil{"avutil", LIBAVUTIL_VERSION_MAJOR};
    Library mResample{"swresample", LIBSWRESAMPLE_VERSION_MAJOR};
    Library mScale{"swscale", LIBSWSCALE_VERSION_MAJOR};
    Library mCodec{"avcodec", LIBAVCODEC_VERSION_MAJOR};
    Library mFormat{"avformat", LIBAVFORMAT_VERSION_MAJOR};

public:
#define VIDEO_FUNCTION(library, name) const decltype(&::name) name = library.Find<decltype(&::name)>(#name)
    VIDEO_FUNCTION(mUtil, av_channel_layout_default);
    VIDEO_FUNCTION(mUtil, av_frame_alloc);
    VIDEO_FUNCTION(mUtil, av_frame_free);
    VIDEO_FUNCTION(mUtil, av_freep);
    VIDEO_FUNCTION(mUtil, av_log_set_level);
    VIDEO_FUNCTION(mUtil, av_malloc);
    VIDEO_FUNCTION(mUtil, av_strdup);
    VIDEO_FUNCTION(mUtil, av_strerror);
    VIDEO_FUNCTION(mResample, swr_alloc);
    VIDEO_FUNCTION(mResample, swr_convert_frame);
    VIDEO_FUNCTION(mResample, swr_free);
    VIDEO_FUNCTION(mScale, sws_freeContext);
    VIDEO_FUNCTION(mScale, sws_getContext);
    VIDEO_FUNCTION(mScale, sws_scale_frame);
    VIDEO_FUNCTION(mCodec, av_packet_alloc);
    VIDEO_FUNCTION(mCodec, av_packet_free);
    VIDEO_FUNCTION(mCodec, avcodec_alloc_context3);
    VIDEO_FUNCTION(mCodec, avcodec_free_context);
    VIDEO_FUNCTION(mCodec, avcodec_open2);
    VIDEO_FUNCTION(mCodec, avcodec_parameters_to_context);
    VIDEO_FUNCTION(mCodec, avcodec_receive_frame);
    VIDEO_FUNCTION(mCodec, avcodec_send_packet);
    VIDEO_FUNCTION(mFormat, av_find_best_stream);
    VIDEO_FUNCTION(mFormat, av_read_frame);
    VIDEO_FUNCTION(mFormat, avformat_alloc_context);
    VIDEO_FUNCTION(mFormat, avformat_close_input);
    VIDEO_FUNCTION(mFormat, avformat_find_stream_info);
    VIDEO_FUNCTION(mFormat, avformat_open_input);
    VIDEO_FUNCTION(mFormat, avio_alloc_context);
    VIDEO_FUNCTION(mFormat, avio_context_free);
#undef VIDEO_FUNCTION
};

} // namespace engine

/*
 * Turns a storyboard into an MP4 by a single run of FFmpeg. The tune is rendered to Ogg and each
 * layer's SVG to PNG in a scratch folder, and a filter graph then lays the pictures over one
 * another, joins the shots and cuts the tune to their length. The graph refers to its inputs by
 * number, so `Import` and `FilterGraph` must go through shots and layers in the same order.
 */
#include "tools/pack/WebVideo.h"

#include "engine/core/Files.h"
#include "engine/core/Reflect.h"
#include "tools/pack/WebPicture.h"

namespace tools {

struct StoryboardLayer {
    std::string picture;
    // At 0 the picture keeps its own size.
    int width = 0;
    /// Where its middle is, in pixels from the top left: FFmpeg expressions of `t`, the seconds since the shot began.
    std::string x = "W/2";
    std::string y = "H/2";
};
// Boost.Describe knows only the members listed here, so a new field has to be added to the list
// too.
BOOST_DESCRIBE_STRUCT(StoryboardLayer, (), (picture, width, x, y))

struct StoryboardShot {
    float seconds = 0;
    /// From the back to the front.
    std::vector<StoryboardLayer> layers;
};
BOOST_DESCRIBE_STRUCT(StoryboardShot, (), (seconds, layers))

struct Storyboard {
    int width = 0;
    int height = 0;
    std::string tune;
    std::vector<StoryboardShot> shots;
};
BOOST_DESCRIBE_STRUCT(Storyboard, (), (width, height, tune, shots))

namespace {

using namespace engine;

constexpr int kFrameRate = 24;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kTuneFadeSeconds = 1.5f;

Storyboard ReadStoryboard(const SourceFile& source)
{
    Storyboard board;
    ReadContext context;
    Read(source.Yaml(), board, context);
    return board;
}

/// The filter graph that makes "[film]" and "[tune]" from the tune as input 0 and each layer's picture after it.
std::string FilterGraph(const Storyboard& board)
{
    std::string graph;
    std::string shots;
    int input = 0;
    float seconds = 0;
    for (const StoryboardShot& shot : board.shots) {
        // One shot of 3 seconds with a single layer gives
        // `color=...:duration=3[under1];[under1][1]overlay=...,fade=in:duration=0.2[shot0];`. Each
        // overlay takes the picture so far and the next input, and the last one runs on into the
        // fade.
        graph +=
            fmt::format("color=size={}x{}:rate={}:duration={}", board.width, board.height, kFrameRate, shot.seconds);
        for (const StoryboardLayer& layer : shot.layers)
            graph +=
                fmt::format("[under{0}];[under{0}][{0}]overlay=x='{1}-w/2':y='{2}-h/2'", ++input, layer.x, layer.y);
        // The subtraction gives the shot's index, which needs `shot` to be a reference into the
        // vector and not a copy.
        const std::string label = fmt::format("[shot{}]", &shot - board.shots.data());
        graph += fmt::format(",fade=in:duration={}{};", kFadeInSeconds, label);
        shots += label;
        seconds += shot.seconds;
    }
    // A film of 10 seconds ends the tune at 10 and starts its fade at 8.5.
    return graph + fmt::format("{}concat=n={}[film];[0]atrim=end={},afade=out:start_time={}:duration={}[tune]", shots,
                               board.shots.size(), seconds, seconds - kTuneFadeSeconds, kTuneFadeSeconds);
}

// Goes through the importer for `.abc`, whose payload is already an Ogg Vorbis stream.
std::string OggOfTune(const std::filesystem::path& abc)
{
    const SourceFile tune{abc.stem(), abc, abc, ReadFileOrThrow(abc)};
    return Importer::For(".abc").importer->Import(tune).front().payload;
}

} // namespace

std::vector<ImportedAsset> WebVideoImporter::Import(const SourceFile& source) const
{
    const Storyboard board = ReadStoryboard(source);
    const ScratchFolder scratch;
    std::vector<std::string> command{"ffmpeg", "-nostdin", "-loglevel", "error"};
    const auto addInput = [&](std::string_view ending, const std::string& bytes) {
        // The command grows by two words with each input, so its size gives unique names: `4.ogg`,
        // `6.png`, `8.png`.
        const std::string file = scratch.Path() / fmt::format("{}{}", command.size(), ending);
        WriteFileOrThrow(file, bytes);
        command.insert(command.end(), {"-i", file});
    };
    // FFmpeg numbers its inputs in the order given, and the graph expects the tune as 0.
    addInput(".ogg", OggOfTune(mSourceFolder / board.tune));
    for (const StoryboardShot& shot : board.shots) {
        for (const StoryboardLayer& layer : shot.layers)
            addInput(".png", RenderPng(mSourceFolder / layer.picture, mSourceFolder, layer.width));
    }

    const std::string film = scratch.Path() / "film.mp4";
    command.insert(command.end(), {"-filter_complex", FilterGraph(board), "-map", "[film]", "-map", "[tune]", "-preset",
                                   "veryfast", "-crf", "27", "-pix_fmt", "yuv420p", "-b:a", "96k", film});
    RunProgram(command);
    return {{source.key, "Video", Value::Map(), ReadFileOrThrow(film)}};
}

// Lists what `Import` opens by way of the storyboard, without drawing anything. A new kind of
// reference in the storyboard has to be added in both.
std::vector<std::filesystem::path> WebVideoImporter::AlsoReads(const SourceFile& source) const
{
    const Storyboard board = ReadStoryboard(source);
    std::vector files{mSourceFolder / board.tune};
    for (const StoryboardShot& shot : board.shots) {
        for (const StoryboardLayer& layer : shot.layers)
            files.push_back(mSourceFolder / layer.picture);
    }
    return files;
}

} // namespace tools

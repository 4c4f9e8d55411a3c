/*
 * Opens FFmpeg's shared libraries while the program runs and looks up their functions by name,
 * turning a missing library or function into a `DataError`.
 */
#include "engine/media/VideoLibraries.h"

#include <dlfcn.h>

namespace engine {

const VideoLibraries& VideoLibraries::Get()
{
    // A failure leaves it unmade, so the next video tries again.
    static const VideoLibraries libraries;
    return libraries;
}

// `mFile` is declared before `mHandle`, so the name is complete when dlopen reads it.
VideoLibraries::Library::Library(std::string_view name, int majorVersion)
    : mFile(fmt::format("lib{}.so.{}", name, majorVersion)), mHandle(dlopen(mFile.c_str(), RTLD_LAZY | RTLD_LOCAL))
{
    if (!mHandle)
        throw DataError(fmt::format("videos cannot be played: {}", dlerror()));
}

void* VideoLibraries::Library::FindSymbol(const char* name) const
{
    void* symbol = dlsym(mHandle, name);
    if (!symbol)
        throw DataError(fmt::format("videos cannot be played: {} has no {}", mFile, name));
    return symbol;
}

} // namespace engine

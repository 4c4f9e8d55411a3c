/*
 * Passes each line to one sink, or to standard error without one, and then to the listener, all
 * under one lock.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

// Recursive, because a sink or listener runs under the lock and may log a line itself.
std::recursive_mutex gMutex;
Sink gSink;
Sink gListener;

} // namespace

Sink Redirect(Sink sink)
{
    const std::lock_guard lock(gMutex);
    return std::exchange(gSink, std::move(sink));
}

void Listen(Sink listener)
{
    const std::lock_guard lock(gMutex);
    gListener = std::move(listener);
}

void Write(Severity severity, std::string_view text)
{
    const std::lock_guard lock(gMutex);
    if (gSink)
        gSink(severity, text);
    else
        WriteToStandardError(severity, text);
    if (gListener)
        gListener(severity, text);
}

void WriteToStandardError(Severity severity, std::string_view text)
{
    // In the order of Severity, whose value is the index.
    constexpr const char* kLabels[] = {"error", "warning", "info"};
    std::fprintf(stderr, "%s: %.*s\n", kLabels[int(severity)], int(text.size()), text.data());
}

} // namespace engine::Log

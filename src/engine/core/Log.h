#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class Severity { Error, Warning, Info };

/// The console of the engine and the programs. Lines go to standard error. Safe on any thread.
namespace Log {

using Sink = std::function<void(Severity, std::string_view)>;

/// Sends the lines elsewhere, or with an empty sink to standard error again. Returns the sink that was in use.
Sink Redirect(Sink sink);
/// Also hands each line to this one listener, on the thread that wrote it. An empty one ends that.
void Listen(Sink listener);
void Write(Severity severity, std::string_view text);
void WriteToStandardError(Severity severity, std::string_view text);

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Severity::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Severity::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Severity::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log

/// Runs game code from the engine. An exception ends that one call, is logged, and the frame goes on.
template <class F>
void Guarded(std::string_view where, F&& function)
{
    try {
        function();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
    }
}

} // namespace engine

#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace engine {

enum class ShareResult { Completed, Cancelled, Failed };

/// Stands in for the phone's share sheet: sharing keeps the text and the picture in the data folder's "shared".
class ShareSheet {
public:
    /// The result, and for a failure what went wrong.
    using OnClosed = Callback<ShareResult, const std::string&>;

    /// Offers the text with a picture of the screen, or without one in a run that draws nothing.
    static void ShareScreenshot(std::string text, OnClosed onClosed);
};

} // namespace engine

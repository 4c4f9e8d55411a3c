#pragma once

#include "engine/net/messages/Wire.h"

namespace engine {

/// A short UTF-8 text for the wire. A longer one is cut after the last whole character that fits.
class FixedText {
public:
    static constexpr std::size_t kMaxBytes = 29;

    FixedText() = default;
    FixedText(const std::string& text);
    FixedText(const char* text) : FixedText(std::string(text)) {}

    const std::string& Text() const { return mText; }
    operator const std::string&() const { return mText; }
    bool operator==(const FixedText&) const = default;

private:
    std::string mText;
};

/// A signed 32-bit count and the bytes.
template <>
struct WireFormat<FixedText> {
    static void Write(WireWriter& writer, const FixedText& text);
    static FixedText Read(WireReader& reader);
};

} // namespace engine

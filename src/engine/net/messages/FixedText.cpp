/*
 * Bounds a short text's size on both paths: building one cuts it, while reading throws on an
 * oversized count before taking its bytes.
 */
#include "engine/net/messages/FixedText.h"

namespace engine {
namespace {

bool ContinuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

FixedText::FixedText(const std::string& text)
{
    std::size_t length = std::min(text.size(), kMaxBytes);
    // Looks at the first byte left out: a 30-byte text ending in a two-byte character steps back
    // from 29 to 28.
    while (length > 0 && length < text.size() && ContinuesCharacter(text[length]))
        --length;
    mText = text.substr(0, length);
}

void WireFormat<FixedText>::Write(WireWriter& writer, const FixedText& text)
{
    writer.Write(std::int32_t(text.Text().size()));
    writer.Append(text.Text());
}

FixedText WireFormat<FixedText>::Read(WireReader& reader)
{
    const std::size_t length = reader.ReadCount();
    if (length > FixedText::kMaxBytes)
        throw DataError("a text is too long");
    return std::string(reader.Take(length));
}

} // namespace engine

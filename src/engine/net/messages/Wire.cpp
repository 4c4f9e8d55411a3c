/*
 * Turns flags and text into bytes and back, and holds the bounds checks for reading. A read
 * consumes bytes through `Take`, which shortens the remaining view, so fields must be read in the
 * order they were written. A misfit ends in `DataError`.
 */
#include "engine/net/messages/Wire.h"

namespace engine {

std::string_view WireReader::Take(std::size_t count)
{
    if (count > mRest.size())
        throw DataError("the message is cut short");
    const std::string_view taken = mRest.substr(0, count);
    mRest.remove_prefix(count);
    return taken;
}

std::size_t WireReader::ReadCount()
{
    const auto count = Read<std::int32_t>();
    // An item takes at least a byte, so a count of 1000 with 10 bytes left is refused before the
    // caller starts its loop.
    if (count < 0 || std::size_t(count) > mRest.size())
        throw DataError("a count exceeds the message");
    return std::size_t(count);
}

void WireReader::ExpectEnd() const
{
    if (!AtEnd())
        throw DataError("the message is too long");
}

void WireFormat<bool>::Write(WireWriter& writer, bool flag)
{
    writer.Write(std::uint8_t(flag));
}

bool WireFormat<bool>::Read(WireReader& reader)
{
    const auto byte = reader.Read<std::uint8_t>();
    if (byte > 1)
        throw DataError("a flag is neither 0 nor 1");
    return byte == 1;
}

void WireFormat<std::string>::Write(WireWriter& writer, std::string_view bytes)
{
    if (!std::in_range<std::uint16_t>(bytes.size()))
        throw DataError("the text is too long to send");
    writer.Write(std::uint16_t(bytes.size()));
    writer.Append(bytes);
}

std::string WireFormat<std::string>::Read(WireReader& reader)
{
    return std::string(reader.Take(reader.Read<std::uint16_t>()));
}

} // namespace engine

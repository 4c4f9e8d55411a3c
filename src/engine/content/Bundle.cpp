/*
 * Packs assets into one string of bytes and reads them back piece by piece. Write and the Put
 * functions mirror the Bundle constructor, Find and Decoder, so a change to the order of fields on
 * one side needs the same change on the other. The constructor turns the table into entries with
 * offsets, and Find later reads and decodes a description, leaving its payload to a callback. File
 * checks ranges and CRCs, and is shared with those callbacks so that they can outlive the bundle.
 */
#include "engine/content/Bundle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

// A bundle is the magic, the size and CRC of the table, the table, and the blocks in the table's order. The table gives
// each asset's key and the size and CRC of its two blocks. Numbers have seven bits a byte, the lowest first.

namespace engine {
namespace {

constexpr std::string_view kMagic = "TWBUNDL1";
// Enough for the 8 bytes of the magic, up to 9 for the table's size and up to 5 for its CRC, 22 in
// all.
constexpr std::size_t kLongestHeader = 32;
// Document calls itself for nested values, so this bounds the stack that a description can use.
constexpr int kDeepestNesting = 128;
/// Larger descriptions are templates and catalogues, which are read once and would only fill memory.
constexpr std::uint64_t kLargestKeptDescription = 1024;

// These values are written to the file as one byte each, so reordering them changes the format.
enum class Tag : std::uint8_t { Null, Scalar, Text, List, Map };

// A set top bit means that more bytes follow. 300 becomes 0xAC 0x02: its low seven bits, 44, with
// the top bit set, then 300 >> 7 = 2.
void PutNumber(std::string& bytes, std::uint64_t number)
{
    for (; number >= 0x80; number >>= 7)
        bytes += char(number | 0x80);
    bytes += char(number);
}

void PutText(std::string& bytes, std::string_view text)
{
    PutNumber(bytes, text.size());
    bytes += text;
}

// Writes the source line, then the tag, then the contents, and recurses for children. Scalar and
// Text are stored alike and told apart by the tag alone.
void PutValue(std::string& bytes, const Value& value)
{
    PutNumber(bytes, std::uint64_t(value.Line()));
    if (value.IsNull()) {
        bytes += char(Tag::Null);
    } else if (value.IsList()) {
        bytes += char(Tag::List);
        PutNumber(bytes, value.Items().size());
        for (const Value& item : value.Items())
            PutValue(bytes, item);
    } else if (value.IsMap()) {
        bytes += char(Tag::Map);
        PutNumber(bytes, value.Members().size());
        for (const Value::Member& member : value.Members()) {
            PutText(bytes, member.name);
            PutValue(bytes, member.value);
        }
    } else {
        bytes += char(value.IsText() ? Tag::Text : Tag::Scalar);
        PutText(bytes, value.AsText());
    }
}

[[noreturn]] void ThrowDamaged(std::string_view file, std::string_view why)
{
    throw DataError(fmt::format("{}: the bundle is damaged ({})", file, why));
}

// Eats its input from the front. It holds views, so both the bytes and the file name must outlive
// it.
class Decoder {
public:
    Decoder(std::string_view bytes, std::string_view file) : mBytes(bytes), mFile(file) {}

    std::size_t Remaining() const { return mBytes.size(); }

    std::string_view Take(std::uint64_t count)
    {
        // Compared in 64 bits before anything is cut off, so an oversized count from the data
        // throws here.
        if (count > mBytes.size())
            ThrowDamaged(mFile, "it ends too early");
        const std::string_view taken = mBytes.substr(0, count);
        mBytes.remove_prefix(count);
        return taken;
    }

    // Undoes PutNumber: 0xAC 0x02 gives 44 | 2 << 7 = 300. It accepts nine bytes, which is 63
    // bits, and throws if the ninth still announces another.
    std::uint64_t Number()
    {
        std::uint64_t number = 0;
        for (int shift = 0; shift < 63; shift += 7) {
            const auto byte = std::uint8_t(Take(1)[0]);
            number |= std::uint64_t(byte & 0x7f) << shift;
            if (byte < 0x80)
                return number;
        }
        ThrowDamaged(mFile, "a number is too long");
    }

    std::string Text() { return std::string(Take(Number())); }

    Value Document(int depth = 0)
    {
        if (depth > kDeepestNesting)
            ThrowDamaged(mFile, "it is nested too deeply");
        const int line = int(Number());
        Value value = Contents(Tag(Take(1)[0]), depth);
        value.SetLine(line);
        return value;
    }

private:
    Value Contents(Tag tag, int depth)
    {
        switch (tag) {
        case Tag::Null:
            return {};
        case Tag::Scalar:
            return Value::Scalar(Text());
        case Tag::Text:
            return Text();
        case Tag::List: {
            Value list = Value::List();
            // The count is not used to reserve memory. Each item takes at least two bytes, so a
            // count that is too high runs into the end of the input and throws.
            for (std::uint64_t count = Number(); count > 0; --count)
                list.Append(Document(depth + 1));
            return list;
        }
        case Tag::Map: {
            Value map = Value::Map();
            for (std::uint64_t count = Number(); count > 0; --count) {
                // Read in a statement of its own, because the order in which function arguments
                // are evaluated is not fixed and the name comes first in the bytes.
                std::string name = Text();
                map.Set(std::move(name), Document(depth + 1));
            }
            return map;
        }
        }
        // The switch has no default, so a byte that matches no tag ends up here.
        ThrowDamaged(mFile, "a value is of no known kind");
    }

    std::string_view mBytes;
    std::string_view mFile;
};

} // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc)
{
    // An empty view may have a null pointer, for which zlib returns its starting value rather than
    // the crc passed in.
    return bytes.empty() ? crc
                         : std::uint32_t(crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Owns the descriptor. Copying is forbidden so that it is closed once.
class Bundle::File {
public:
    explicit File(const std::filesystem::path& path)
        : name(path.string()), mDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (mDescriptor < 0)
            throw DataError(fmt::format("{}: the bundle cannot be read", name));
        // If fstat fails the size stays 0, and reading the header then throws.
        if (struct stat status{}; fstat(mDescriptor, &status) == 0)
            size = std::uint64_t(status.st_size);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(mDescriptor); }

    void RequireInside(std::uint64_t offset, std::uint64_t count) const
    {
        // Subtracting avoids the overflow that offset + count could have. With size 100, offset 90
        // and count 20, 20 > 10 throws.
        if (offset > size || count > size - offset)
            ThrowDamaged(name, "it ends too early");
    }

    std::string Read(std::uint64_t offset, std::uint64_t count) const
    {
        // Comes before the allocation, so a damaged size cannot ask for more memory than the file
        // is long.
        RequireInside(offset, count);
        std::string bytes(count, '\0');
        // pread takes its offset as an argument and leaves no shared file position behind, which
        // lets several threads read payloads at once.
        if (pread(mDescriptor, bytes.data(), count, off_t(offset)) != ssize_t(count))
            ThrowDamaged(name, "it ends too early");
        return bytes;
    }

    std::string Read(const Block& block) const
    {
        std::string bytes = Read(block.offset, block.size);
        if (Crc32(bytes) != block.crc)
            ThrowDamaged(name, "CRC Mismatch");
        return bytes;
    }

    std::string name;
    std::uint64_t size = 0;

private:
    int mDescriptor;
};

std::string Bundle::Write(const std::vector<const AssetData*>& assets)
{
    std::string table;
    std::string blocks;
    const auto addBlock = [&](std::string_view block) {
        PutNumber(table, block.size());
        PutNumber(table, Crc32(block));
        blocks += block;
    };
    // The table stores no offsets. The reader adds up the sizes, so blocks must be appended in
    // table order, description before payload. An asset without a payload still gets a block, of
    // size 0.
    for (const AssetData* asset : assets) {
        std::string description;
        PutText(description, asset->file);
        PutText(description, asset->type);
        PutValue(description, asset->document);
        PutText(table, asset->key);
        addBlock(description);
        addBlock(asset->readPayload ? asset->readPayload() : std::string());
    }
    std::string head(kMagic);
    PutNumber(head, table.size());
    PutNumber(head, Crc32(table));
    return head + table + blocks;
}

Bundle::Bundle(const std::filesystem::path& file) : mFile(std::make_shared<File>(file))
{
    const std::string headBytes = mFile->Read(0, std::min<std::uint64_t>(mFile->size, kLongestHeader));
    Decoder head(headBytes, mFile->name);
    if (head.Take(kMagic.size()) != kMagic)
        ThrowDamaged(mFile->name, "it is no bundle of this version");
    // Values in braces are evaluated from left to right, which matches the order in the file:
    // size, then CRC.
    Block tableBlock{.size = head.Number(), .crc = std::uint32_t(head.Number())};
    // What the decoder has consumed is the length of the header, and the table starts right after
    // it.
    tableBlock.offset = headBytes.size() - head.Remaining();

    const std::string tableBytes = mFile->Read(tableBlock);
    Decoder table(tableBytes, mFile->name);
    // With a table of 100 bytes at offset 14, the first description starts at 114. If that takes
    // 40 bytes, its payload starts at 154.
    std::uint64_t offset = tableBlock.offset + tableBlock.size;
    while (table.Remaining() > 0) {
        Entry& entry = mEntries[table.Text()];
        for (Block* block : {&entry.description, &entry.payload}) {
            *block = {offset, table.Number(), std::uint32_t(table.Number())};
            // Checked for each block on opening, so a file that was cut short fails here and not
            // at some later load.
            mFile->RequireInside(offset, block->size);
            offset += block->size;
        }
    }
}

std::vector<std::string> Bundle::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& entry : mEntries)
        keys.push_back(entry.first);
    return keys;
}

// Hands out the same object for as long as someone holds it, through inUse. It updates the entry
// without a lock, so calls on one bundle must not overlap.
std::shared_ptr<const AssetData> Bundle::Find(std::string_view key)
{
    const auto found = mEntries.find(key);
    if (found == mEntries.end())
        return nullptr;
    Entry& entry = found->second;
    if (auto data = entry.inUse.lock())
        return data;

    const std::string bytes = mFile->Read(entry.description);
    Decoder description(bytes, mFile->name);
    auto data = std::make_shared<AssetData>();
    data->key = key;
    data->file = description.Text();
    data->type = description.Text();
    data->document = description.Document();
    // Captures the shared file and a copy of the block, not the bundle, so a payload can still be
    // read after the bundle is moved or destroyed.
    data->readPayload = [file = mFile, block = entry.payload] { return file->Read(block); };
    entry.inUse = data;
    // A small description stays decoded for the bundle's lifetime. A larger one goes when its last
    // holder does, and is read again on the next call.
    if (entry.description.size <= kLargestKeptDescription)
        entry.kept = data;
    return data;
}

} // namespace engine

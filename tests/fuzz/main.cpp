/*
 * Runs one registered fuzz target, chosen by name on the command line, under libFuzzer. A
 * FuzzTarget enters itself into a shared map when it is constructed; main looks the name up there,
 * keeps the target in gChosen, writes its seeds and hands over to the driver, which calls Read for
 * each input. gChosen must be set before the driver starts, because Read dereferences it
 * unchecked.
 */
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*read)(const std::uint8_t*, std::size_t));
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t capacity);

namespace fuzz {
namespace {

// Mostly the limits of signed 32-bit and 64-bit integers. 1e39 overflows a float but fits a
// double, and 1e308 lies close to a double's own limit.
constexpr std::array<std::string_view, 11> kEdgeNumbers{"0",
                                                        "-1",
                                                        "1",
                                                        "65536",
                                                        "1073741824",
                                                        "2147483647",
                                                        "-2147483648",
                                                        "9223372036854775807",
                                                        "-9223372036854775808",
                                                        "1e39",
                                                        "1e308"};

std::map<std::string, const FuzzTarget*>& Targets()
{
    // Local to the function, so that the map exists at the first registration, even if that
    // happens while another file's globals are being initialized.
    static std::map<std::string, const FuzzTarget*> targets;
    return targets;
}

const FuzzTarget* gChosen = nullptr;

int Read(const std::uint8_t* bytes, std::size_t size)
{
    gChosen->read({reinterpret_cast<const char*>(bytes), size});
    return 0;
}

} // namespace

FuzzTarget::FuzzTarget(std::string name, Seeds (*seeds)(), void (*read)(std::string_view), bool keepsState)
    : seeds(seeds), read(read), keepsState(keepsState)
{
    // The map keeps a bare pointer, so the target has to stay alive and in place. A second target
    // of the same name replaces the first.
    Targets()[std::move(name)] = this;
}

void Require(bool holds, std::string_view promise)
{
    if (holds)
        return;
    engine::Log::WriteToStandardError(engine::Severity::Error, promise);
    // libFuzzer treats an abort as a crash and saves the input that led to it.
    std::abort();
}

} // namespace fuzz

/// Changes of single bytes seldom turn a written number into an extreme one, so every third change does just that.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t capacity,
                                               unsigned seed)
{
    constexpr std::string_view kDigits = "-0123456789";
    engine::Random random(seed);
    std::string text(bytes, bytes + size);
    const std::size_t start = text.find_first_of(kDigits, random.Range(0, int(size)));
    if (start == text.npos || random.Range(0, 3) != 0)
        return LLVMFuzzerMutate(bytes, size, capacity);
    // Replaces the run of digits from `start` on, which may begin inside a number: "x=128;" with
    // start at the 2 can become "x=165536;".
    text.replace(start, text.find_first_not_of(kDigits, start) - start, random.Pick(fuzz::kEdgeNumbers));
    // The text may have outgrown the buffer; copy cuts it at the capacity and returns the length
    // that was really written.
    return text.copy(reinterpret_cast<char*>(bytes), capacity);
}

int main(int argc, char** argv)
{
    const auto found = argc >= 3 ? fuzz::Targets().find(argv[1]) : fuzz::Targets().end();
    if (found == fuzz::Targets().end()) {
        fmt::print(stderr, "usage: tumblewick-fuzz TARGET CORPUS_FOLDER|INPUT_FILE [libFuzzer's options]\n");
        for (const auto& target : fuzz::Targets())
            fmt::print("{}\n", target.first);
        return argc == 2 && argv[1] == std::string_view("--help") ? 0 : 2;
    }
    fuzz::gChosen = found->second;
    // A regular file is a single input to replay, so seeds are written only for a corpus folder.
    if (const std::filesystem::path corpus = argv[2]; !std::filesystem::is_regular_file(corpus)) {
        for (int number = 0; const std::string& seed : fuzz::gChosen->seeds())
            engine::WriteFileOrThrow(corpus / fmt::format("seed{}", ++number), seed);
    }
    std::vector<char*> options{argv[0]};
    // Leaves out the target's name, which libFuzzer would take for a corpus: "fuzz NAME corpus
    // -runs=9" is passed on as "fuzz corpus -runs=9".
    options.insert(options.end(), argv + 2, argv + argc);
    char noLeakSearch[] = "-detect_leaks=0";
    // Memory that a target holds on to between inputs would look like a leak of the input that
    // allocated it.
    if (fuzz::gChosen->keepsState)
        options.push_back(noLeakSearch);
    options.push_back(nullptr);
    // The closing null pointer is not counted, as with main's own argc.
    int count = int(options.size()) - 1;
    char** given = options.data();
    return LLVMFuzzerRunDriver(&count, &given, &fuzz::Read);
}

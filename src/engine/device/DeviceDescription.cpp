/*
 * Gathers facts about a Linux machine from uname, sysconf, /proc and /sys, and gives the profile a
 * lasting random id. The description is collected once, on first use, while the id is read from
 * the data folder on every call, so the application's folders must be set before.
 */
#include "engine/device/DeviceDescription.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <random>

namespace engine {
namespace {

constexpr std::size_t kDeviceIdDigits = 32;

/// What follows the first colon in the first line that starts with the label; with no label, the first line.
std::string SystemValue(const char* file, std::string_view label = {})
{
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // Every line starts with an empty label, so the first is taken whole. With a label, "cpu
        // MHz : 2400.000" gives "2400.000".
        if (line.starts_with(label))
            return std::string(Trim(label.empty() ? line : line.substr(line.find(':') + 1)));
    }
    return "Unknown";
}

DeviceDescription Describe()
{
    utsname system{};
    uname(&system);
    // Shifting the bytes right by 20 gives megabytes: 4194304 pages of 4096 bytes make 16384.
    return {
        .name = system.nodename,
        .model = SystemValue("/sys/class/dmi/id/product_name"),
        .operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
        .processor = SystemValue("/proc/cpuinfo", "model name"),
        .processorCount = int(sysconf(_SC_NPROCESSORS_ONLN)),
        .processorMegahertz = int(ParseReal(SystemValue("/proc/cpuinfo", "cpu MHz")).value_or(0)),
        .memoryMegabytes = int(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
    };
}

} // namespace

const DeviceDescription& DeviceDescription::Get()
{
    static const DeviceDescription description = Describe();
    return description;
}

std::string UniqueDeviceId()
{
    const std::filesystem::path file = Application::Get().DataFolder() / "device-id";
    std::string id = ReadFile(file).value_or("");
    // A missing, shortened or edited file fails this test and gets a new id. Even a newline at the
    // end does, as it makes 33 characters.
    if (id.size() == kDeviceIdDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos)
        return id;

    std::random_device random;
    // Each draw has 32 bits and is padded to eight digits, which makes the 32 that the test above
    // demands.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    if (!WriteFileAtomically(file, id))
        Log::Warning("Cannot write {}", file.string());
    return id;
}

} // namespace engine

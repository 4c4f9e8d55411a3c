#pragma once

#include <string>

namespace engine {

/// What the machine says of itself; "Unknown" or 0 where it does not.
struct DeviceDescription {
    std::string name;
    std::string model;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;

    static const DeviceDescription& Get();
};

/// Drawn at random on first use and kept in the data folder, so that each profile counts as a device of its own.
std::string UniqueDeviceId();

} // namespace engine

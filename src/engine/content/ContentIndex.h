#pragma once

#include "engine/core/Reflect.h"

namespace engine {

struct BundleInfo {
    std::string name;
    std::int64_t size = 0;
    std::uint32_t crc = 0;
    std::vector<std::string> labels;
    /// Every other downloadable bundle that its assets load with them.
    std::vector<std::string> dependencies;
    std::vector<std::string> keys;

    /// The name becomes a file name, so it holds only letters, digits, "-" and "_".
    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(BundleInfo, (), (name, size, crc, labels, dependencies, keys))

/// What can be downloaded. It lies beside the bundles, as JSON.
struct ContentIndex {
    /// Where things lie in the packer's output. The content host serves the remote folder.
    static constexpr std::string_view kBuiltInFile = "builtin.bundle";
    static constexpr std::string_view kRemoteFolder = "remote";
    static constexpr std::string_view kFile = "index.json";

    std::vector<BundleInfo> bundles;

    const BundleInfo* Find(std::string_view name) const;
};
BOOST_DESCRIBE_STRUCT(ContentIndex, (), (bundles))

} // namespace engine

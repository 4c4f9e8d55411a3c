#pragma once

#include "engine/core/Reflect.h"

namespace tools {

/// What bundles.yaml says. A place is a folder, a key, its last part, or its start followed by "*".
struct BundlePlan {
    static constexpr std::string_view kFile = "bundles.yaml";

    struct Downloadable {
        std::vector<std::string> holds;
        std::vector<std::string> labels;
    };

    std::vector<std::string> builtIn;
    std::map<std::string, Downloadable> bundles;
    /// The bundle of whatever no place names.
    std::string otherwise = "Main";
    /// Folders that go to the output as they are; those in `plain` hold no assets.
    std::vector<std::string> copied;
    std::vector<std::string> plain;

    /// The most exact place decides. Empty for the built-in bundle.
    std::string BundleOf(std::string_view key) const;
};
BOOST_DESCRIBE_STRUCT(BundlePlan::Downloadable, (), (holds, labels))
BOOST_DESCRIBE_STRUCT(BundlePlan, (), (builtIn, bundles, otherwise, copied, plain))

/// Whether the path lies in one of the folders.
bool IsUnder(std::string_view path, const std::vector<std::string>& folders);

} // namespace tools

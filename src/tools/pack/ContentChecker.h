#pragma once

#include "engine/content/AssetLibrary.h"
#include "engine/content/KeyDirectory.h"
#include "tools/pack/Faults.h"

namespace engine {
struct NamesInCode;
}

namespace tools {

class StringCatalogue;

using AssetMap = std::map<std::string, std::shared_ptr<const engine::AssetData>>;

/// Loads assets as the game will, and notes what is wrong with them and what they need.
class ContentChecker final : private engine::AssetSource {
public:
    ContentChecker(const AssetMap& assets, Faults& faults);

    struct Needs {
        /// The checked assets, and everything that loads with them.
        std::set<std::string> assets;
        std::set<std::string> strings;
    };
    Needs Check(const std::vector<std::string>& keys);
    /// Looks up every name that the assets checked so far mention.
    void CheckMentions(const StringCatalogue& strings);
    /// Looks up every name that these declarations of the code can give.
    void CheckNamesInCode(const std::vector<engine::NamesInCode>& declarations);
    /// The registered exports' contents, by file.
    std::map<std::string, std::string> Export();

private:
    struct Mention {
        std::string category;
        std::string name;
        std::string place;

        auto operator<=>(const Mention&) const = default;
    };

    std::shared_ptr<const engine::AssetData> Find(std::string_view key) override;

    const AssetMap& mAssets;
    Faults& mFaults;
    engine::KeyDirectory mKeys;
    std::set<Mention> mMentions;
    Needs mNeeds;
};

} // namespace tools

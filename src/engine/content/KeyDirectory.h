#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

/// Finds an asset's key from the key itself or from its last part.
class KeyDirectory {
public:
    static std::string_view LastPart(std::string_view key) { return key.substr(key.rfind('/') + 1); }

    void Add(const std::string& key);
    /// Null when no key, or more than one, goes by that name.
    const std::string* Resolve(std::string_view name) const;
    /// The keys whose last part this is.
    std::vector<std::string> EndingIn(std::string_view name) const;
    const std::set<std::string, std::less<>>& Keys() const { return mKeys; }

private:
    std::set<std::string, std::less<>> mKeys;
    std::map<std::string, std::vector<std::string>, std::less<>> mByLastPart;
};

} // namespace engine

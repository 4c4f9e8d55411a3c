/*
 * Looks a name up as a whole key first and as a last part second, in two containers that Add fills
 * together.
 */
#include "engine/content/KeyDirectory.h"

namespace engine {

void KeyDirectory::Add(const std::string& key)
{
    // A key listed twice under its last part would look ambiguous to Resolve.
    if (mKeys.insert(key).second)
        mByLastPart[std::string(LastPart(key))].push_back(key);
}

const std::string* KeyDirectory::Resolve(std::string_view name) const
{
    if (const auto exact = mKeys.find(name); exact != mKeys.end())
        return &*exact;
    const auto found = mByLastPart.find(name);
    return found != mByLastPart.end() && found->second.size() == 1 ? &found->second.front() : nullptr;
}

std::vector<std::string> KeyDirectory::EndingIn(std::string_view name) const
{
    const auto found = mByLastPart.find(name);
    return found != mByLastPart.end() ? found->second : std::vector<std::string>();
}

} // namespace engine

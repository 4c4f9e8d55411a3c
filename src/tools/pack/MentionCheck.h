#pragma once

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace tools {

/// Says whether a `Mentioned` name exists in a world that has all the content.
using MentionCheck = bool (*)(engine::World& world, const std::string& name);

/// In a category with no check of its own, a name must be the key of an asset.
bool RegisterMentionCheck(std::string_view category, MentionCheck check);

} // namespace tools

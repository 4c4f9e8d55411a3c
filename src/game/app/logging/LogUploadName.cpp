/*
 * Builds the names under which logs are uploaded, from a sender, the local time and, for packed
 * logs, an ending that tells them apart.
 */
#include "game/app/logging/LogUploadName.h"

#include "engine/core/Guid.h"
#include "engine/core/TextFormat.h"

namespace game {
namespace {

/// The whole id is a cipher key.
constexpr std::size_t kShownIdLength = 10;

} // namespace

std::string PackedLogName(std::string_view playerId, DateTime localTime, std::string_view suffix,
                          EnvServerPointers server)
{
    const std::string sender =
        playerId.size() < kShownIdLength ? NewGuid() : fmt::format("TW_{}", playerId.substr(0, kShownIdLength));
    // The server's name is added only off PROD. A suffix "bug" there gives "_bug", "_bug" stays as
    // it is, and an empty one adds nothing.
    std::string ending = std::string(suffix) + (server == EnvServerPointers::PROD ? "" : NameOf(server));
    if (!ending.empty() && !ending.starts_with('_'))
        ending.insert(0, "_");
    return Format(Culture::Invariant(), "{0}_{1:yyyyMMdd-HHmm}{2}.log.gz", sender, localTime, ending);
}

std::string PlainLogName(DateTime localTime)
{
    return Format(Culture::Invariant(), "{0}_{1:yyyyMMdd-HH:mm}.log", NewGuid(), localTime);
}

} // namespace game

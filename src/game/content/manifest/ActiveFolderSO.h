#pragma once

#include "game/Prelude.h"
#include "protocol/records/Manifest.h"

namespace game {

/// A version manifest written as content, which the packer then checks.
struct ActiveFolderSO {
    protocol::ActiveFolderContainer ActiveFolderContainer;
};
BOOST_DESCRIBE_STRUCT(ActiveFolderSO, (), (ActiveFolderContainer))

} // namespace game

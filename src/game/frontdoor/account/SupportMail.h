#pragma once

namespace game {

/// Starts a mail to support, with the player's public id in its subject.
void OpenSupportMail();

} // namespace game

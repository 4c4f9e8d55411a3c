#pragma once

#include <string>

namespace backend {

/// Both refuse with 422 and a message for the player.
void DemandValidEmail(const std::string& email);
void DemandValidPassword(const std::string& password);

} // namespace backend

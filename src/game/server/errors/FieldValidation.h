/*
 * Offers a stateless e-mail check without including `StaticFunctions`.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

struct FieldValidation {
    static bool validEmail(std::string_view email);
};

} // namespace game

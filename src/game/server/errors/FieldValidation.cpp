/*
 * Passes the e-mail check on to `StaticFunctions`, which holds the rule.
 */
#include "game/server/errors/FieldValidation.h"

#include "game/app/StaticFunctions.h"

namespace game {

bool FieldValidation::validEmail(std::string_view email)
{
    return StaticFunctions::IsValidEmail(email);
}

} // namespace game

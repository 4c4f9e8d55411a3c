#include "game/server/errors/FieldValidation.h"

#include "engine/core/Strings.h"

namespace game {

bool FieldValidation::validEmail(std::string_view email)
{
    return MatchesPattern(email,
                          R"([_A-Za-z0-9\-+]+(\.[_A-Za-z0-9\-]+)*@[A-Za-z0-9\-]+(\.[A-Za-z0-9]+)*(\.[A-Za-z]{2,}))");
}

} // namespace game

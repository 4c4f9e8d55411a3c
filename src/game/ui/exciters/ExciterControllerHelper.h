#pragma once

#include "game/ui/exciters/ExciterController.h"
#include "game/ui/exciters/ExciterProperties.h"

namespace game {

class ExciterControllerHelper {
public:
    /// Applies the instructions in order. One whose object is missing is skipped.
    static void SetExciterProperties(ExciterController* aExciter, const ExciterProperties& aProperties);
};

} // namespace game

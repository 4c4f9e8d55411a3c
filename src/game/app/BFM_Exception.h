#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

#include <any>

namespace game {

/// A start-up failure, as `CentralDispatch::OnError` publishes it.
struct BFM_Exception {
    BFM_Enums::ErrorDisplayType ExceptionType = BFM_Enums::ErrorDisplayType::UnknownError;
    std::string Message;
    /// The `RestResponseError`, or the error's text.
    std::any ExceptionDetails;
};

} // namespace game

#pragma once

#include "game/server/errors/RestResponseError.h"

namespace game {

/// `{this, &Shop::OnPacks}`, for a method that takes a `const Answer&`.
template <class Answer>
using OnAnswer = Callback<const Answer&>;
using OnRequestFinishedNoParms = Callback<>;
using OnRequestErrorValidation = Callback<const RestResponseError&>;

} // namespace game

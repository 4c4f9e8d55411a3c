#pragma once

namespace game {

/// What an e-mail form does with its fields.
enum class NativeLoginMode { NATIVE_LOGINAUTH, NATIVE_LOGINCREATE, NATIVE_FORGOTPWD };

} // namespace game

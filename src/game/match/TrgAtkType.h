#pragma once

#include <boost/describe.hpp>

namespace game {

/// How a target attacks the players, which decides what covers their screens.
enum class TrgAtkType { None, Generic, Slime, Web, Gramps };
BOOST_DESCRIBE_ENUM(TrgAtkType, None, Generic, Slime, Web, Gramps)

} // namespace game

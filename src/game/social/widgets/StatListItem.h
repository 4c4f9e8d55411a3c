#pragma once

#include "engine/core/TextFormat.h"
#include "game/Prelude.h"
#include "protocol/records/Profile.h"

namespace engine {
class Text;
}

namespace game {

/// One statistic of a profile. Its text, "Stat_" and the key, holds the header, a colon and the value.
class StatListItem final : public Component {
public:
    Ref<Text> mHeaderText;
    Ref<Text> mStatText;

    /// The value is shown only through `aParms`, the text's arguments. A text without a colon is all header.
    void Init(const PlayerStat& aStat, const std::vector<FormatArgument>& aParms = {});
};
BOOST_DESCRIBE_STRUCT(StatListItem, (Component), (mHeaderText, mStatText))

} // namespace game

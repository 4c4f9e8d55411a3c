#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// Announces the round and its level. The match waits until it has removed itself.
class LevelIntroCard final : public Component {
public:
    Ref<Text> mRound;
    Ref<Text> mTitle;
    Ref<Image> mPicture;
    float mSeconds = 2.6f;

private:
    void OnStart() override;
};
BOOST_DESCRIBE_STRUCT(LevelIntroCard, (Component), (mRound, mTitle, mPicture, mSeconds))

} // namespace game

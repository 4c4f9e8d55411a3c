#pragma once

#include "game/Prelude.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/online/records/ScoreItem.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class PlayerBannerController;
class PlayerController;

/// A row for a list of award winners, with a fixed award for each seat. The awards screen has no such list.
class GameAwardsPlayerListItem final : public Component {
public:
    Ref<PlayerController> mPlayer;
    Ref<PlayerBannerController> mPlayerBanner;
    Ref<Image> mFillBG;
    OptionalRef<SceneObject> mAddFriendButton;
    Ref<SceneObject> mWinSection;
    Ref<SceneObject> mNonWinSection;
    Ref<Text> mAccoladeTitle;
    Ref<Text> mAccoladeSubtitle;
    ClientId mClientId = 0;

    void Init(const ScoreItem& aItem, bool aWinner);
};
BOOST_DESCRIBE_STRUCT(GameAwardsPlayerListItem, (Component),
                      (mPlayer, mPlayerBanner, mFillBG, mAddFriendButton, mWinSection, mNonWinSection, mAccoladeTitle,
                       mAccoladeSubtitle))

} // namespace game

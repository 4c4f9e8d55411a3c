#pragma once

#include "game/online/records/NetworkPlayerInfo.h"

namespace engine {
class Renderer;
}

namespace game {

class PlayerBannerController;
class PlayerController;

/// A whole player in a menu: the plush on a pedestal in the seat's colour, and the name banner. It may lack any of
/// them.
class PlayerUIController final : public Component {
public:
    OptionalRef<PlayerController> mPlayer;
    OptionalRef<PlayerBannerController> mBanner;
    OptionalRef<Renderer> mPedestalColor;
    /// The banner and whatever else lies flat in front.
    OptionalRef<SceneObject> mUI;
    OptionalRef<SceneObject> mPedestalEffect;
    bool mShowPortal = true;
    bool mShowBlaster = false;
    /// The plush arrives through its portal when it is first dressed.
    bool mDoPortalEnterAnimation = false;

    void SetAll(const NetworkPlayerInfo& aPlayerInfo);
    /// A number that is no seat gets the first seat's colour.
    void SetPedestal(std::uint8_t aPlayerNumber);
    void SetBannerName(const FixedText& aName);
    void SetBannerID(const std::string& playerID);

    void ShowAll(bool aShow = true, bool aIgnorePedestal = true);
    void HideAllButPedestal() { ShowAll(false, true); }
    void ShowUI(bool aShow = true);
    void ShowPedestalEffects(bool aShow = true);

    /// On the host, lets the bot that is shown emote now and then for everyone to see.
    void AllowBotEmotes();

private:
    void ShowPlush(const NetworkPlayerInfo& info);
    void ArriveByPortal();
    Sequence EmoteAsBot();

    NetworkPlayerInfo mPlayerInfo;
    SequenceHandle mBotEmoteRoutine;
};
BOOST_DESCRIBE_STRUCT(PlayerUIController, (Component),
                      (mPlayer, mBanner, mPedestalColor, mUI, mPedestalEffect, mShowPortal, mShowBlaster,
                       mDoPortalEnterAnimation))

} // namespace game

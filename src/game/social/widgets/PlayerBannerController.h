#pragma once

#include "engine/net/messages/FixedText.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// A player's nickname and title on the banner that they chose.
class PlayerBannerController final : public Component {
public:
    Ref<Text> mName;
    OptionalRef<Text> mPlayerId;
    Ref<Text> mTitle;
    Ref<Image> mBannerBG;

    /// An id only reveals the id's label, which `SetID` writes.
    void Set(const FixedText& aName, std::uint8_t aTitleID, std::uint8_t aBannerID,
             const std::optional<std::string>& playerID = {});
    void SetName(const FixedText& aName);
    /// For these two, a bit position that the catalogue lacks shows its first entry.
    void SetTitle(std::uint8_t aTitleID);
    void SetBanner(std::uint8_t aBannerID);
    void SetID(const std::string& playerID);
};
BOOST_DESCRIBE_STRUCT(PlayerBannerController, (Component), (mName, mPlayerId, mTitle, mBannerBG))

} // namespace game

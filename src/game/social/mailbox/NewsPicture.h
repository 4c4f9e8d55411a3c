#pragma once

#include "engine/ui/Image.h"
#include "game/Prelude.h"

namespace game {

/// Shows a message's picture in an image, whose object is inactive for as long as there is none.
class NewsPicture final : public Component {
public:
    Ref<Image> mImage;

    /// The name of one of the scene's sprites, or a web address, which is downloaded once a scene. Anything else shows
    /// the game's splash picture.
    void Show(const std::string& reference);

private:
    void OnDownloaded(const Asset<Sprite>& picture, const std::string& address);
    void SetSprite(Asset<Sprite> sprite);

    std::string mReference;
};
BOOST_DESCRIBE_STRUCT(NewsPicture, (Component), (mImage))

} // namespace game

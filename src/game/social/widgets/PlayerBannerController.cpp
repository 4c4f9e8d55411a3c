/*
 * Fills a player's banner from a name and two catalogue ids. `Set` writes the name, title and
 * background in one go and may reveal the label for the player's id, while that label's text comes
 * separately through `SetID`. The title and the art are looked up in the asset server's catalogues
 * on each call, so the ids themselves are not kept here.
 */
#include "game/social/widgets/PlayerBannerController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/catalogues/EntryOrFirst.h"

namespace game {

REGISTER_COMPONENT(PlayerBannerController)

void PlayerBannerController::Set(const FixedText& aName, std::uint8_t aTitleID, std::uint8_t aBannerID,
                                 const std::optional<std::string>& playerID)
{
    SetName(aName);
    SetTitle(aTitleID);
    SetBanner(aBannerID);
    // Without an id the label stays as it was; it is not hidden here.
    if (playerID && mPlayerId)
        mPlayerId->Object().SetActive(true);
}

void PlayerBannerController::SetName(const FixedText& aName)
{
    mName->SetText(aName.Text());
}

void PlayerBannerController::SetTitle(std::uint8_t aTitleID)
{
    const std::vector<Title>& titles = BF_AssetServer::Instance()->TitleDatabase->Titles;
    const Title& title = EntryOrFirst(titles, aTitleID, BFM_Enums::CosmeticType::Title);
    mTitle->SetText(TitleDatabaseSO::GetTitleTextByBitPos(title.BitPos));
}

void PlayerBannerController::SetBanner(std::uint8_t aBannerID)
{
    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    const Banner& banner = EntryOrFirst(server->BannerDatabase->Banners, aBannerID, BFM_Enums::CosmeticType::Banner);
    server->LoadSpriteAsync(banner.UIImage, mBannerBG);
}

void PlayerBannerController::SetID(const std::string& playerID)
{
    if (mPlayerId)
        mPlayerId->SetText("#" + playerID);
}

} // namespace game

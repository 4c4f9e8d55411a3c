/*
 * Resolves a picture reference in order: a sprite the scene already holds, the splash sprite if it
 * is no web address, otherwise a download that ends in OnDownloaded. mReference holds the latest
 * request, so a late answer to an earlier one is stored but not shown.
 */
#include "game/social/mailbox/NewsPicture.h"

#include "engine/core/Strings.h"
#include "game/app/BF_Logger.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/server/errors/RestResponseError.h"
#include "game/server/rest/RestLibrary.h"

namespace game {
namespace {

void LogFailure(const RestResponseError& error)
{
    BF_Logger::LogError("Generic failure on {}", error.defaultMessage);
}

} // namespace

REGISTER_COMPONENT(NewsPicture)

void NewsPicture::Show(const std::string& reference)
{
    mReference = reference;
    if (Asset<Sprite> known = SceneAssetManager::GetSprite(reference))
        return SetSprite(std::move(known));
    if (!MatchesPattern(reference, "https?://.+", LetterCase::Ignored))
        return SetSprite(SceneAssetManager::GetSprite(sprites::app_splash));
    // Hides the previous message's picture during the download; after a failure the image stays
    // hidden, since LogFailure only logs.
    SetSprite(nullptr);
    RestLibrary{}.DownloadImage(reference, {this, &NewsPicture::OnDownloaded}, &LogFailure);
}

void NewsPicture::OnDownloaded(const Asset<Sprite>& picture, const std::string& address)
{
    if (!SceneAssetManager::GetSprite(address))
        SceneAssetManager::AddSprite(picture);
    if (address == mReference)
        SetSprite(picture);
}

void NewsPicture::SetSprite(Asset<Sprite> sprite)
{
    mImage->Object().SetActive(sprite != nullptr);
    mImage->SetSprite(std::move(sprite));
}

} // namespace game

/*
 * Builds a mailto link from the support address in the server's configuration and opens it on the
 * device. The subject is percent-encoded because it contains spaces, which a link cannot carry as
 * they are.
 */
#include "game/frontdoor/account/SupportMail.h"

#include "engine/device/LinkOpener.h"
#include "engine/net/HttpClient.h"
#include "game/app/GameManager.h"
#include "game/app/StringUtils.h"

namespace game {

void OpenSupportMail()
{
    const std::string id = StringUtils::UIString("PlayerIdValue", AuthManager::currentPlayerAuth().PublicPlayerId());
    LinkOpener::Get().Open(fmt::format("mailto:{}?subject={}",
                                       GameManager::Instance()->serverConfigCache.TW_clientSupportEmail,
                                       PercentEncode(fmt::format("Quillmark Support ({})", id))));
}

} // namespace game

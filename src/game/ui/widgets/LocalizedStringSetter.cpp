/*
 * Looks up a key and writes the result into the text beside it, on enabling and at each locale
 * change while enabled.
 */
#include "game/ui/widgets/LocalizedStringSetter.h"

#include "engine/content/Localization.h"
#include "engine/ui/Text.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"

namespace game {

REGISTER_COMPONENT(LocalizedStringSetter)

void LocalizedStringSetter::OnEnable()
{
    Object().GetWorld().Get<Localization>().OnLocaleChanged.Add(this, [this](const Locale&) { SetText(); });
    // Before precaching the label stays as it is.
    if (const Ref<BF_AssetServer> server = BF_AssetServer::Instance(); server && server->IsPrecached())
        SetText();
}

void LocalizedStringSetter::OnDisable()
{
    // Without this, each enabling would add one more handler.
    Object().GetWorld().Get<Localization>().OnLocaleChanged.RemoveAll(this);
}

void LocalizedStringSetter::SetText()
{
    if (const Ref<Text> label = GetComponent<Text>(); label && !Key.empty())
        label->SetText(StringUtils::UIString(Key));
}

} // namespace game

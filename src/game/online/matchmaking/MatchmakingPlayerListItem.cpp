/*
 * Dresses one lobby seat for a player and empties it again. Init gives the seat its number and
 * leaves it empty and not ready; Show and Hide then bring the player in and out.
 */
#include "game/online/matchmaking/MatchmakingPlayerListItem.h"

#include "game/app/SoundManager.h"

namespace game {

REGISTER_COMPONENT(MatchmakingPlayerListItem)

void MatchmakingPlayerListItem::Init(std::uint8_t playerNumber)
{
    mPlayerNumber = playerNumber;
    Object().SetName(fmt::format("Seat{}", playerNumber));
    mPlayer->SetPedestal(playerNumber);
    Hide();
    EnableReadySections(false);
}

void MatchmakingPlayerListItem::Show(const NetworkPlayerInfo& player)
{
    mPlayer->SetAll(player);
    mPlayer->ShowAll(true, true);
    mPlayer->AllowBotEmotes();
    SoundManager::FireCustomEvent(audioEvents::player_spawn_lobby);
    ShowPedestalEffects(true);
}

void MatchmakingPlayerListItem::Hide()
{
    mPlayer->HideAllButPedestal();
    // The next player on this pedestal must not inherit the last one's mark.
    SetReadyState(false);
}

void MatchmakingPlayerListItem::SetReadyState(bool ready)
{
    mReadySection->SetActive(ready);
    mNotReadySection->SetActive(!ready);
}

} // namespace game

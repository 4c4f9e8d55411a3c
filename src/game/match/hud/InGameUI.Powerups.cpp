/*
 * Runs the parts of the display that belong to powerups: overlays that cover the screen, the ion
 * cannon's button and the eject panel. An overlay is made by `PlayOverlay`, held in a field while
 * it shows, and released by a delayed call to its kill method. The cannon's press runs as a
 * sequence that locks the button, fires and hides the section again. An eject is split between the
 * press, which sends a networked effect, and `EjectPlayer`, which acts on the player in the box.
 */
#include "game/match/hud/InGameUI.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/app/SoundManager.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/match/PlayManager.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/powerups/PlayerEject.h"
#include "game/match/statistics/StatsController.h"
#include "game/online/services/NetworkEffectManager.h"
#include "game/playfield/scenery/ShowEffect.h"
#include "game/playfield/targets/TargetManager.h"

namespace game {
namespace {

constexpr float kOverlaySeconds = 3;
/// Long enough for an overlay's exit animation.
constexpr float kOverlayLifeSeconds = 4;
// Shorter than the overlay's three seconds, so the sound clears before the picture does.
constexpr float kMuffledSeconds = 2;
constexpr float kIonDuckingSeconds = 2.5f;
constexpr float kIonButtonSeconds = 3;
constexpr float kEjectBurstSeconds = 3;

// Empties the field before the exit animation starts, so a new overlay can be made while the old
// one is still leaving. An overlay without an animator has no exit to play and is destroyed at
// once. An empty field is fine, since a kill may come when nothing shows.
void KillOverlay(Ref<SceneObject>& current)
{
    const Ref<SceneObject> overlay = std::exchange(current, nullptr);
    if (!overlay)
        return;
    if (const Ref<Animator> animator = overlay->GetComponentInChildren<Animator>(Search::IncludeInactive))
        animator->SetTrigger("doExit");
    else
        Destroy(overlay);
}

// Both events are issued now, the second with a delay, so the muffling ends on time even if the
// overlay is killed early.
void FireEventPair(std::string_view begin, std::string_view end, float secondsApart)
{
    SoundManager::FireCustomEvent(begin);
    SoundManager::FireCustomEvent(end, nullptr, secondsApart);
}

} // namespace

// A filled field means that the overlay still shows, and false then tells the caller to skip its
// sounds and its timed removal too.
bool InGameUI::PlayOverlay(Ref<SceneObject>& overlay, std::string_view effect, void (InGameUI::*kill)())
{
    if (overlay)
        return false;
    overlay = Instantiate(SceneAssetManager::GetEffect(effect));
    // An early kill leaves its delayed call pending. With a splat at 0 seconds, a kill at 1 and a
    // new splat at 2, the old call would end the new one at 3; cancelled, it leaves at 5.
    CancelCall(kill);
    CallAfter(kOverlaySeconds, kill);
    return true;
}

void InGameUI::PlayScreenSplat()
{
    if (!PlayOverlay(scrnSlimeObj, "PR_CamEffect_Slime", &InGameUI::KillScrnSlime))
        return;
    FireEventPair(audioEvents::slime_rolloff, audioEvents::slime_rolloff_end, kMuffledSeconds);
    // Counted from now: three seconds on show and one for the exit. The kill method only triggers
    // the animation when there is an animator, so this is what removes the object.
    Destroy(scrnSlimeObj, kOverlayLifeSeconds);
}

void InGameUI::PlayScreenWeb()
{
    if (!PlayOverlay(scrnWebObj, "PR_CamEffect_SpiderWeb", &InGameUI::KillScrnWeb))
        return;
    FireEventPair(audioEvents::web_rolloff, audioEvents::web_rolloff_end, kMuffledSeconds);
    Destroy(scrnWebObj, kOverlayLifeSeconds);
}

void InGameUI::PlayScreenGrampsAtk()
{
    PlayOverlay(scrnGrampsAtk, "PR_CamEffect_TakeDamage_Tgt_Gramps", &InGameUI::KillScrnGrampsAtk);
}

void InGameUI::KillScrnSlime()
{
    KillOverlay(scrnSlimeObj);
}

void InGameUI::KillScrnWeb()
{
    KillOverlay(scrnWebObj);
}

void InGameUI::KillScrnGrampsAtk()
{
    KillOverlay(scrnGrampsAtk);
}

void InGameUI::EnableIonCannon(bool aEnable)
{
    mIonCannonSection->SetActive(aEnable);
}

void InGameUI::OnButtonUseIonCannon()
{
    StartSequence(UseIonCannon());
}

Sequence InGameUI::UseIonCannon()
{
    // Locked until the sequence ends, so one grant of the cannon cannot be fired twice.
    mIonCannonButton->SetInteractable(false);
    mIonCannonAnimator->SetTrigger("doPress");
    FireEventPair(audioEvents::ion_vol_down, audioEvents::ion_vol_down_end, kIonDuckingSeconds);
    PlayManager::Instance->FireIonCannon(LocalSeat());
    // Using the cannon counts as activity, so the wait for an idle player starts over.
    ResetInactivity();

    co_await Seconds(kIonButtonSeconds);
    // Unlocked before the section is hidden, so the next grant finds a button that works.
    mIonCannonButton->SetInteractable(true);
    EnableIonCannon(false);
}

void InGameUI::EnableEjectSystem(bool aEnable, int plrNum)
{
    // False does not hide a panel that is already open; the eject system is started for the seat
    // in both cases.
    if (aEnable)
        mPlrEjectUI->SetActive(true);
    mPlrEjectUI->GetComponent<PlayerEject>()->StartEjectSystem(plrNum);
}

void InGameUI::OnButtonEjectPlayer(int btnDx)
{
    mPlrEjectUI->GetComponent<PlayerEject>()->ShowButton();
    // The box travels with the effect as a single byte. `EjectPlayer` is not called from here.
    NetworkEffectManager::Instance()->PlayEffectNetworked(NetworkEffectManager::kEjectEffect, Vec3(0),
                                                          std::uint8_t(btnDx));
    SoundManager::PlaySoundAndForget(sounds::player_shot_powerup_8_eject_button);
    StatsController::IncrementStat(BFM_Enums::Stat::PlayersEjected);
}

void InGameUI::EjectPlayer(int aBox)
{
    const int seat = PlayManager::Instance->GetPlayerAtPos(aBox);
    // A box without a valid seat is left alone before any streak, sound or statistic is touched.
    if (!IsSeatNumber(seat))
        return;
    TargetManager::Instance->StopHotStreak(seat);

    const Ref<SceneObject> effect = TargetManager::Instance->Effects.at(TargetManager::kEjectEffect);
    // Boxes count from 1, so box 1 uses the first location, and a box outside 1 to 4 makes `at`
    // throw. Keeping the local transform lets the location's own place and scale apply to the
    // burst.
    if (const Ref<SceneObject> burst = ShowEffect(effect, Vec3(0), kNoRotation, kEjectBurstSeconds))
        burst->SetParent(plrLocs.at(aBox - 1), Keep::LocalTransform);
    mPlrEjectUI->GetComponent<PlayerEject>()->EjectPlayerInBox(aBox);

    SoundManager::PlaySoundAndForgetNetworked(sounds::player_shot_powerup_8_eject, seat == LocalSeat());
    // Booked to the ejected seat, while the press books its statistic without naming one.
    StatsController::IncrementStat(BFM_Enums::Stat::TimesEjected, std::uint8_t(seat));
}

} // namespace game

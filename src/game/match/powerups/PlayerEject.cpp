/*
 * Arms a spring and a button for each box, then throws the player standing in a chosen box into
 * the air. Arming looks up where each seat stands; ejecting arms again without an owner, presses
 * the box's spring and starts two delayed calls, the later of which ends the victim's flight and
 * disarms the system. `OwningPlr` decides that ending: if a seat has been awarded the power-up
 * meanwhile, its springs are left alone. Springs and buttons go by box, players by seat, and the
 * two numbers must not be mixed.
 */
#include "game/match/powerups/PlayerEject.h"

#include "engine/animation/Animator.h"
#include "engine/device/Haptics.h"
#include "game/app/BF_Logger.h"
#include "game/match/PlayManager.h"
#include "game/online/services/NetworkRandomPowerupManager.h"
#include "game/playfield/scenery/MatchPlayerColor.h"
#include "game/playfield/scenery/ShowEffect.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetManager.h"
#include "game/ui/widgets/AppColors.h"

namespace game {

REGISTER_COMPONENT(PlayerEject)

namespace {

constexpr float kEjectSeconds = 6;
/// The share of that time after which the plush leaves the ground.
constexpr float kTakeOffShare = 0.25f;
constexpr float kEffectSeconds = 3;

} // namespace

void PlayerEject::OnStart()
{
    // The panel may be shown for the first time by the award itself.
    if (!EjectSysActive)
        HideEjectButtons();
}

PlayerPositions& PlayerEject::Boxes()
{
    if (!PlrBoxes)
        PlrBoxes = PlayerPositions::Find();
    return *PlrBoxes;
}

void PlayerEject::HideEjectButtons()
{
    for (const Ref<SceneObject>& button : Buttons)
        button->SetActive(false);
}

void PlayerEject::StartEjectSystem(int owner)
{
    EjectSysActive = true;
    OwningPlr = owner;
    // Walks the seats but stores by box: if seat 3 stands in box 1, its spring is `xSprings[1]`
    // and its button `Buttons[0]`.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
        Vec3 position{};
        const int box = Boxes().GetPosForPlayer(seat, position);
        if (!IsSeatNumber(box)) {
            BF_Logger::LogDebug("Box Error for Player {} Box: {}", seat, box);
            return;
        }
        Destroy(xSprings[box]);
        xSprings[box] = Instantiate(SpringMech, position, Euler({0, -180, 0}));
        xSprings[box]->SetName(fmt::format("Eject Mech Box: {} Plr: {}", box, seat));

        const bool spared = blockSelfEject && seat == owner;
        // A spared spring is made all the same, just inactive, so its entry is filled like the
        // others.
        xSprings[box]->SetActive(!spared);
        Buttons.at(box - 1)->SetActive(!spared);
    }
}

void PlayerEject::EjectPlayerInBox(int box)
{
    // The host's flag stays set until this eject is over, or its end would disarm the next one.
    const int owner = OwningPlr;
    // With no owner no box is spared, so the owner's box gets an active spring too, and the
    // delayed end of this eject finds `kNoOwner` and may disarm.
    StartEjectSystem(kNoOwner);
    HideEjectButtons();

    const int seat = Boxes().GetPlrInBox(box);
    const Ref<Player> victim = PlayerInSeat(seat);
    if (!victim)
        return;
    BF_Logger::LogDebug("***** EJECT PLR: {} FROM BOX {}", seat, box);
    PressSpring(box, owner);
    ShowEffect(TargetManager::Instance->Effects.at(TargetManager::kEjectEffect), victim->Object().Position(),
               Object().Rotation(), kEffectSeconds);
    SetPlrEjectStatus(victim, kEjectSeconds, box);
    victim->PlayEjectAnimation();
}

void PlayerEject::PressSpring(int box, int owner)
{
    for (int each = 1; each <= kSeatCount; ++each)
        ShowSpringButton(each, each == box && showButton);
    // The request counts for one press; the next needs `ShowButton` again.
    showButton = false;

    const Ref<SceneObject> spring = xSprings[box];
    if (const Ref<MatchPlayerColor> tint = spring->GetComponent<MatchPlayerColor>(); tint && IsSeatNumber(owner))
        tint->SetToPlayerColor(AppColors::mPlayerColors[owner - 1]);
    if (const Ref<Animator> animator = spring->GetComponent<Animator>())
        animator->SetTrigger("doPress");
}

void PlayerEject::ShowSpringButton(int box, bool show)
{
    if (const Ref<SceneObject> button = xSprings[box] ? xSprings[box]->FindDescendant(buttonChildPath) : nullptr)
        button->SetActive(show);
}

Ref<Player> PlayerEject::PlayerInSeat(int seat) const
{
    const std::vector<Ref<Player>> players = Object().GetWorld().FindComponents<Player>(Search::IncludeInactive);
    const auto found =
        std::ranges::find(players, seat, [](const Ref<Player>& each) { return int(each->mPlayerNumber); });
    return found != players.end() ? *found : nullptr;
}

void PlayerEject::SetPlrEjectStatus(const Ref<Player>& player, float seconds, int box)
{
    player->mIsEjected = true;
    // Take-off comes at 6 * 0.25 = 1.5 seconds. The seat number is copied, so this call does not
    // depend on the player still existing.
    CallAfter(seconds * kTakeOffShare, [seat = player->mPlayerNumber] {
        if (IsLocalSeat(seat) && Haptics::Get().MeetsAdvancedRequirements())
            PlayManager::Instance->PlayHapticPattern(HapticPreset::MediumImpact);
    });
    // The player may be gone after six seconds, hence the test before clearing the flag; the
    // disarming does not depend on it.
    CallAfter(seconds, [this, player, box] {
        if (player)
            player->mIsEjected = false;
        // Somebody may have been awarded the power-up while a target's attack had this player in the air.
        if (OwningPlr == kNoOwner)
            KillEjectSystem(box);
    });
}

void PlayerEject::KillEjectSystem(int aBoxIndex)
{
    // Even when disarmed: the springs that did not go off stay behind, and must not be there for the results.
    HideEjectButtons();
    // With box 2, that spring goes and the others merely lose their buttons; `kEveryBox` clears
    // the lot.
    for (int box = 1; box <= kSeatCount; ++box) {
        if (aBoxIndex == kEveryBox || aBoxIndex == box)
            Destroy(xSprings[box]);
        else
            ShowSpringButton(box, false);
    }
    // The flag is taken down as it is read, so a second call without a new arming does not reach
    // the manager.
    if (!std::exchange(EjectSysActive, false))
        return;
    if (const Ref<NetworkRandomPowerupManager> powerups = NetworkRandomPowerupManager::Instance())
        powerups->SetEjectStatus(false);
}

} // namespace game

/*
 * Waits until the base rig is loaded, then dresses the plush through its PlayerController and
 * equips the menu blaster and portal if they are set.
 */
#include "game/playfield/avatar/AssemblePlushie.h"

#include "game/content/BF_AssetServer.h"
#include "game/playfield/avatar/PlayerController.h"

namespace game {
namespace {

/// The precache loads the rig as its last step.
bool IsRigLoaded()
{
    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    return server && server->PlayerVisualDatabase && server->PlayerVisualDatabase->mBaseRigPreLoaded;
}

} // namespace

REGISTER_COMPONENT(AssemblePlushie)
REGISTER_COMPONENT(AssemblePlushie_NonPlayer)

Sequence AssemblePlushie::Assemble()
{
    co_await Until(&IsRigLoaded);
    mPlayerController->Init(1);
    // Must precede the equip calls, which rely on the appearance stored here and on the skin's
    // blocked types.
    mPlayerController->DressPlayer(PlayerAppearance{mSkin, mOutfit, mBlaster, mPortal});
    // kNone is tested before the cast, which would turn -1 into 255.
    if (mBlaster != kNone)
        mPlayerController->EquipMenuBlaster(std::uint8_t(mBlaster));
    if (mPortal != kNone)
        mPlayerController->EquipMenuPortal(std::uint8_t(mPortal));
}

} // namespace game

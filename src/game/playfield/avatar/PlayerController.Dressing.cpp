/*
 * Dresses the plush by building the rig once and then requesting skin and outfit together. Each
 * DressPiece draws a ticket, so that only the newest result for a type is worn, and reports to
 * OnPieceDone; when mPiecesLoading falls to 0, covered parts are hidden, the outfit's body cloth
 * is matched and the plush is shown. Menu blasters and portals go through LoadMenuPiece, which
 * compares the loaded number with mAppearance instead. Attach ties a piece to the rig's bones and
 * animator, and Discard ends the sync before destroying it. DressPlayer has to run before the
 * equip methods.
 */
#include "game/playfield/avatar/PlayerController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/BF_AssetServer.h"
#include "game/content/catalogues/EntryOrFirst.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/playfield/avatar/PlushieParts.h"
#include "game/playfield/avatar/Rigging.h"
#include "game/playfield/scenery/MaskObject.h"
#include "game/ui/rendering/RenderFeatures.h"
#include "game/ui/rendering/SetSDFShadowProperty.h"
#include "protocol/records/Player.h"

namespace game {
namespace {

/// A hidden plush is moved out of sight, so that its animators keep their states.
constexpr Vec3 kOutOfSight{0, 9001, 0};
constexpr const char* kBodyGeometry = "GEO_Plushie_gr";
/// In the name of an outfit's material that stands for the wearer's own cloth.
constexpr const char* kBodyMaterialMark = "_override";

const PlayerVisualsDatabaseSO& Visuals()
{
    return *BF_AssetServer::Instance()->PlayerVisualDatabase;
}

std::vector<Ref<MeshRenderer>> MeshesOf(SceneObject& model)
{
    return model.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
}

/// The skin's cloth for one part of the body. The face is shaded by its own light, which each plush works out for
/// itself, and a fringe keeps casting its shadow on it.
Asset<Material> ClothFor(MeshRenderer& part, const Asset<Material>& cloth)
{
    const Ref<SetSDFShadowProperty> face = part.GetComponent<SetSDFShadowProperty>();
    // Read from the material in use now, because the part loses it when the new cloth is put on;
    // the pass is carried over so that the next change finds it again.
    const bool castsShadow = part.UsedMaterial().HasPass(kHairShadowMaskTag);
    if (!face && !castsShadow)
        return cloth;
    // A copy, so that the face shading and the extra pass do not reach the other parts that share
    // the skin's cloth.
    auto tailored = std::make_shared<Material>(*cloth);
    if (face) {
        tailored->shading = Shading::Face;
        face->material = tailored;
    }
    if (castsShadow)
        tailored->passes.emplace_back(kHairShadowMaskTag);
    return tailored;
}

} // namespace

void PlayerController::DressPlayer(const NetworkPlayerInfo& aPlayerInfo)
{
    DressPlayer(aPlayerInfo.mSkin, aPlayerInfo.mOutfit, aPlayerInfo.mBlaster, aPlayerInfo.mPortal);
}

void PlayerController::DressPlayer(const PlayerResponse& aPlayer)
{
    DressPlayer(PlayerAppearance{aPlayer.skin, aPlayer.outfit, aPlayer.blaster, aPlayer.portal});
}

void PlayerController::DressPlayer(std::uint8_t aSkin, std::uint8_t aOutfit, std::uint8_t aBlaster,
                                   std::uint8_t aPortal)
{
    DressPlayer(PlayerAppearance{aSkin, aOutfit, aBlaster, aPortal});
}

void PlayerController::DressPlayer(const PlayerAppearance& aNewLook)
{
    // Blaster and portal are left out of the comparison, as the equip methods put those on; a
    // change in them alone is only recorded.
    const bool wearsIt =
        mAppearance && mAppearance->mSkin == aNewLook.mSkin && mAppearance->mOutfit == aNewLook.mOutfit;
    mAppearance = aNewLook;
    if (wearsIt)
        return;
    if (!mInstantiatedRig)
        CreateRig();

    mSkin = &EntryOrFirst(Visuals().Skins, aNewLook.mSkin, CosmeticType::Skin);
    mOutfit = &EntryOrFirst(Visuals().Outfits, aNewLook.mOutfit, CosmeticType::Outfit);
    // Set before the pieces are requested, because DressPiece asks SkinBlocks whether the outfit
    // may be worn.
    mCurrentSkinBlocksOtherTypes = mSkin->BlocksOtherTypes;
    // Counted together, so that a skin with nothing to load cannot end the dressing before the outfit's has begun.
    mPiecesLoading += 2;
    DressPiece(CosmeticType::Skin, mSkin->Prefab, mSkin->Material);
    DressPiece(CosmeticType::Outfit, mOutfit->Prefab);
}

// Has no effect while pieces are loading or before there is a rig; OnPieceDone shows the plush
// once the count is 0.
void PlayerController::Show(bool aShow)
{
    if (mPiecesLoading == 0 && mInstantiatedRig)
        mInstantiatedRig->SetLocalPosition(aShow ? Vec3(0) : kOutOfSight);
}

Ref<SceneObject> PlayerController::GetInstantiatedType(CosmeticType aType) const
{
    return mInstantiatedCosmeticTypes.at(std::size_t(aType));
}

bool PlayerController::SkinBlocks(CosmeticType aType) const
{
    return std::ranges::count(mCurrentSkinBlocksOtherTypes, aType) > 0;
}

void PlayerController::CreateRig()
{
    mInstantiatedRig = Instantiate(Visuals().mBaseRigPreLoaded.Get(), &Object());
    mInstantiatedRig->SetLayerRecursively(Object().GetLayer());
    if (!mUsingAnimController)
        mUsingAnimController = mAnimatorControllerToUse;
    mAnimatorOverrideController = std::make_shared<ClipOverrides>();
    mAnimator = mInstantiatedRig->GetComponent<AnimatorSynced>();
    mAnimator->SetRuntimeAnimatorController(mUsingAnimController, mAnimatorOverrideController);

    mGunParent = mGunParentDualWield = mPortalParent = mInstantiatedRig;
    mEmojiParent = mInstantiatedRig->FindChild("TransformHelpers_gr/emojiPosition");
    mPlayerRotObj = mInstantiatedRig->GetComponent<PlayerPlushieBase>()->PlayerFacingRotation;
    // Hides the new rig until it is dressed. This works only while mPiecesLoading is still 0, so
    // DressPlayer must raise the count afterwards.
    Show(false);
}

void PlayerController::DressPiece(CosmeticType type, const std::string& model, const std::string& material)
{
    // Drawn before the early return as well, so that a load still under way for this type is
    // outdated even when the new choice has no model.
    const Ticket ticket = NewRequest(type);
    if (model.empty() || SkinBlocks(type)) {
        ReplacePiece(type, nullptr);
        OnPieceDone();
        return;
    }
    const auto wear = [this, type, ticket](const std::vector<LoadedAsset>& loaded) {
        if (IsLatest(type, ticket))
            WearPiece(type, loaded);
        // Runs for an outdated result too, since its request was counted and a missed one would
        // keep mPiecesLoading from returning to 0.
        OnPieceDone();
    };
    BF_AssetServer::Instance()->LoadObjectsAsync({model, material}, {this, wear});
}

void PlayerController::WearPiece(CosmeticType type, const std::vector<LoadedAsset>& modelAndMaterial)
{
    const Ref<SceneObject> piece = Instantiate(modelAndMaterial.front().As<SceneObject>().Get(), &Object());
    ReplacePiece(type, piece);
    Attach(*piece);
    // Only the skin's request names a material; it goes on the rig's own body, not on the new
    // piece.
    if (const Asset<Material> cloth = modelAndMaterial.back().As<Material>()) {
        for (const Ref<MeshRenderer>& part : MeshesOf(*mInstantiatedRig->FindChild(kBodyGeometry)))
            part->mMaterial = ClothFor(*part, cloth);
    }
}

void PlayerController::OnPieceDone()
{
    // Dressing again before either of the first two pieces is done raises the count from 2 to 4,
    // so the steps below run once, after the last of the four.
    if (--mPiecesLoading > 0)
        return;
    UpdateOutfitHideFlags();
    // Has to wait for both pieces, since it copies the cloth that the skin has put on the body to
    // the outfit.
    UpdateOutfitMaterials();
    Show();
    if (!std::exchange(mInitialLoadFinished, true))
        mOnInitialLoadFinished.Raise();
}

void PlayerController::UpdateOutfitHideFlags()
{
    std::vector<BFM_Enums::PlayerHideFlag> covered = mSkin->HideFlagsBase;
    std::ranges::copy(mOutfit->HideFlagsBase, std::back_inserter(covered));
    HideCoveredParts(*mInstantiatedRig, covered);

    const Ref<SceneObject> skin = GetInstantiatedType(CosmeticType::Skin);
    // An outfit that the skin blocks is not worn, so it must not hide parts of the skin's model.
    if (skin && !SkinBlocks(CosmeticType::Outfit))
        HideCoveredParts(*skin, mOutfit->HideFlagsSkin);
}

void PlayerController::UpdateOutfitMaterials()
{
    const Ref<SceneObject> outfit = GetInstantiatedType(CosmeticType::Outfit);
    if (!outfit)
        return;
    const Asset<Material> cloth = MeshesOf(*mInstantiatedRig->FindChild(kBodyGeometry)).front()->mMaterial;
    for (const Ref<MeshRenderer>& part : MeshesOf(*outfit)) {
        if (part->UsedMaterial().AssetName().find(kBodyMaterialMark) != std::string::npos)
            part->mMaterial = cloth;
    }
}

void PlayerController::ReplacePiece(CosmeticType type, SceneObject* piece)
{
    Discard(std::exchange(mInstantiatedCosmeticTypes[std::size_t(type)], piece));
}

void PlayerController::Attach(SceneObject& cosmetic, bool masked)
{
    cosmetic.SetLayerRecursively(Object().GetLayer());
    HookUpConstraintsToRig(cosmetic, masked);
    AddAnimatorSync(cosmetic);
}

void PlayerController::Discard(SceneObject* cosmetic)
{
    if (!cosmetic)
        return;
    // Has to come first, while the animator can still be found through the cosmetic.
    mAnimator->RemoveAnimatorToSync(cosmetic->GetComponentInChildren<Animator>(Search::IncludeInactive));
    Destroy(*cosmetic);
}

void PlayerController::HookUpConstraintsToRig(SceneObject& aNewCosmetic, bool aAndHookUpMissingMaskObject)
{
    BindBones(aNewCosmetic, *mInstantiatedRig);
    if (!aAndHookUpMissingMaskObject)
        return;
    for (const Ref<Renderer>& renderer : aNewCosmetic.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (!dynamic_cast<ParticleSystem*>(renderer.Get()) && !renderer->GetComponent<MaskObject>())
            renderer->Object().AddComponent<MaskObject>();
    }
}

// Gives a cosmetic marked with PlayerPlushieCosmetic its controller and overrides before it
// catches up with the leader and joins the followers, because AddAnimatorToSync copies only
// parameters that the animator has by then. Other animators join with the controller they came
// with.
void PlayerController::AddAnimatorSync(SceneObject& aCosmetic)
{
    const Ref<Animator> animator = aCosmetic.GetComponentInChildren<Animator>(Search::IncludeInactive);
    if (!animator)
        return;
    if (const Ref<PlayerPlushieCosmetic> cosmetic = animator->GetComponent<PlayerPlushieCosmetic>()) {
        animator->SetController(cosmetic->ControllerFor(mUsingAnimController));
        animator->SetOverrides(mAnimatorOverrideController);
        animator->CatchUpWith(*mAnimator->mMyAnimator);
    }
    mAnimator->AddAnimatorToSync(*animator);
}

void PlayerController::EquipMenuBlaster(std::uint8_t aBitPos)
{
    // Recorded before the load, since LoadMenuPiece compares it with the loaded number when the
    // model arrives.
    mAppearance.value().mBlaster = aBitPos;
    if (SkinBlocks(CosmeticType::Blaster)) {
        // Forgets the last number, so that the same blaster loads again once a skin allows it.
        mLastMenuBlaster.reset();
        ReplacePiece(CosmeticType::Blaster, nullptr);
        return;
    }
    if (std::exchange(mLastMenuBlaster, aBitPos) == aBitPos)
        return;
    const std::vector<Blaster>& blasters = BF_AssetServer::Instance()->BlasterDatabase->Blasters;
    const AssetKey& model = EntryOrFirst(blasters, aBitPos, CosmeticType::Blaster).Prefab;
    if (model.empty())
        ReplacePiece(CosmeticType::Blaster, nullptr);
    else
        LoadMenuPiece(CosmeticType::Blaster, model, aBitPos);
}

// The number is not written into mAppearance here, so DressPlayer must have put it there first:
// LoadMenuPiece drops a model whose number differs.
void PlayerController::EquipMenuPortal(std::uint8_t aBitPos)
{
    if (std::exchange(mLastMenuPortal, aBitPos) == aBitPos)
        return;
    const std::vector<Portal>& portals = BF_AssetServer::Instance()->PortalDatabase->Portals;
    if (const AssetKey& model = EntryOrFirst(portals, aBitPos, CosmeticType::Portal).Prefab; !model.empty())
        LoadMenuPiece(CosmeticType::Portal, model, aBitPos);
}

void PlayerController::LoadMenuPiece(CosmeticType type, const std::string& model, std::uint8_t bitPos)
{
    const auto wear = [this, type, bitPos](Ref<SceneObject> original) {
        const bool isBlaster = type == CosmeticType::Blaster;
        // Asks what is wanted now, not at the time of the request: with blaster 3 asked for and
        // then 5, the arriving 3 finds 5 and is dropped, whichever loads first.
        const int wanted = isBlaster ? mAppearance.value().mBlaster : mAppearance.value().mPortal;
        if (wanted != bitPos || (isBlaster && SkinBlocks(type))) {
            // What was dropped must load again when it is next asked for.
            if (std::optional<std::uint8_t>& last = isBlaster ? mLastMenuBlaster : mLastMenuPortal; last == bitPos)
                last.reset();
            return;
        }
        const Ref<SceneObject> piece = Instantiate(original.Get(), (isBlaster ? mGunParent : mPortalParent).Get());
        ReplacePiece(type, piece);
        Attach(*piece, isBlaster);
        // Replaces the layer that Attach has just set, so it has to come after it.
        piece->SetLayerRecursively(Layer::Named("player"));
    };
    BF_AssetServer::Instance()->LoadAsync<SceneObject>(model, {this, wear});
}

} // namespace game

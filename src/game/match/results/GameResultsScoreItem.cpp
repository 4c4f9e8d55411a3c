/*
 * Shows one player's row on the results screen. Init has to run first: it copies the seat, stores
 * the scene controller and sets the opening state, and the later calls change what is on show.
 * Scores, whether set at once or counted, go through SetScore, which keeps bar, text and
 * remembered score alike. Steals and accolades come as separate steps, whose order and timing the
 * caller chooses.
 */
#include "game/match/results/GameResultsScoreItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/app/SoundManager.h"
#include "game/content/BF_AssetServer.h"
#include "game/match/accolades/AccoladeDatabaseSO.h"
#include "game/match/controller/LocalSeats.h"
#include "game/match/hud/PlacementSprite.h"
#include "game/match/results/GameResultsSceneController.h"
#include "game/playfield/avatar/PlayerController.h"
#include "game/server/friends/FriendManager.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/ui/widgets/AppColors.h"
#include "game/ui/widgets/ObjectStreamEffect.h"
#include "game/ui/widgets/PaletteSetters.h"

namespace game {
namespace {

constexpr int kShortestBar = 10;
/// The bar starts this share of its maximum below zero, so that even no points show some colour.
constexpr float kBarLeadIn = 0.2f;
constexpr float kBounceScale = 1.5f;
constexpr float kMagnetPulseSeconds = 0.25f;
constexpr float kMagnetLingerSeconds = 0.66f;
constexpr Color kGainedColor = Color::FromHex(0xffffff);
constexpr float kRecolorMarginSeconds = 0.05f;

} // namespace

REGISTER_COMPONENT(GameResultsScoreItem)

void GameResultsScoreItem::Init(const ScoreItem& aItem, int aMaxScore, GameResultsSceneController& sceneController,
                                const ScoreItem* previousScore)
{
    mSceneController = &sceneController;
    Object().SetName(fmt::format("Result{}", aItem.mPlayerNumber));
    const float barMax = float(std::max(aMaxScore, kShortestBar));
    // With a best score of 50 the bar runs from -10 to 50, so a score of 0 already fills a sixth
    // of it. The floor of 10 keeps the range from being empty when nobody has scored.
    mScoreSlider->SetRange(-barMax * kBarLeadIn, barMax);
    SetScore(previousScore ? previousScore->mScore : 0);
    mFillBG->SetColor(AppColors::mPlayerColors.at(aItem.mPlayerNumber - 1));

    // SpendMagnet leaves a used-up magnet at scale 0 and inactive, so both are set afresh here.
    mMagnetScaleTarget->SetLocalScale(Vec3(1));
    mMagnetScaleTarget->SetActive(aItem.mMagnets > 0);
    SetMagnets(aItem.mMagnets);
    ShowWinnerEffects(false);
    mPlacementImage->Object().SetActive(false);

    // The seat has to be filled in before the lines below, since SetAll and CanBefriend both read
    // it.
    mSeat = ZRNetworkSceneManager::Instance()->GetPlayerInfoForPlayerNumber(aItem.mPlayerNumber);
    mPlayerUI->SetAll(mSeat);
    mPlayerUI->AllowBotEmotes();

    friendButton->Object().SetActive(sceneController.IsFinalRound() && CanBefriend());
    mAccoladeBox->Object().SetActive(sceneController.IsFinalRound());
}

bool GameResultsScoreItem::CanBefriend() const
{
    // The player's own life id is not known before the friends have been fetched.
    return FriendManager::IsUnconnected(mSeat.mLifeId) && mSeat.mLifeId != FriendManager::myLifeId() &&
           mSeat.mPlayerNumber != LocalSeat();
}

void GameResultsScoreItem::SetScore(std::uint16_t aScore)
{
    mShownScore = aScore;
    mScoreSlider->SetValue(aScore);
    mScoreText->SetText(std::to_string(aScore));
}

void GameResultsScoreItem::CountTo(std::uint16_t aScore, float seconds)
{
    // The count below is filed under the score text, so this finishes an earlier one before
    // mShownScore is read as the new start. Otherwise two counts would write to the same bar and
    // text.
    CompleteTweens(*mScoreText);
    TweenValue(*this, mShownScore, aScore, seconds, [this](float shown) {
        // The cast drops the fraction, so 12.9 on the way to 13 still shows 12.
        SetScore(std::uint16_t(shown));
    }).Target(*mScoreText);
}

void GameResultsScoreItem::SetMagnets(std::uint8_t aMagnets)
{
    mMagnetText->SetText(std::to_string(aMagnets));
}

void GameResultsScoreItem::SpendMagnet(std::uint8_t magnetsLeft)
{
    SetMagnets(magnetsLeft);
    CompleteTweens(*mMagnetScaleTarget);
    TweenScale(*mMagnetScaleTarget, kBounceScale, kMagnetPulseSeconds).Loops(2, TweenLoop::Yoyo);
    if (magnetsLeft > 0)
        return;
    // The pulse takes two legs of 0.25 s, so it is over at 0.5 s. The shrinking waits until 0.66
    // s, because both tweens drive the same scale, and the magnet is gone at about 0.91 s.
    TweenScale(*mMagnetScaleTarget, 0, kMagnetPulseSeconds).Delay(kMagnetLingerSeconds).OnComplete(this, [this] {
        mMagnetScaleTarget->SetActive(false);
    });
}

void GameResultsScoreItem::SetPlacement(std::uint8_t aPlacement)
{
    mPlacementImage->Object().SetActive(true);
    mPlacementImage->SetSprite(PlacementSprite(aPlacement));
}

// Showing the effects reads the portal from mSeat, so it has to wait until Init has filled that
// in. Init's own call comes earlier, but it passes false and skips that branch.
void GameResultsScoreItem::ShowWinnerEffects(bool aShow)
{
    mWinnerEffects->SetActive(aShow);
    mAccoladeText->SetActive(!aShow);
    mPlayerUI->ShowPedestalEffects(aShow);
    if (aShow)
        mPlayerUI->mPlayer->EquipMenuPortal(mSeat.mPortal);
}

void GameResultsScoreItem::StealingMagnet(bool aStealing)
{
    mPlayerUI->mPlayer->SetAnimationBool("isStealing", aStealing);
}

void GameResultsScoreItem::BeingStolenMagnet(bool aBeingStolen)
{
    mPlayerUI->mPlayer->SetAnimationBool("isBeingStolen", aBeingStolen);
}

// Despite its name, aStealFromPosition is where the stream ends. The effect keeps its address, and
// its settings are made before Play starts it.
void GameResultsScoreItem::PlayBeingSolenStreamEffect(SceneObject& aStealFromPosition, float aEntireDuration)
{
    mStealingEffect->mStreamObjectStartMoveCallback = {this, &GameResultsScoreItem::BeingStolenStreamItemStart};
    mStealingEffect->mEntireDuration = aEntireDuration;
    mStealingEffect->mEndPosition = &aStealFromPosition;
    mStealingEffect->Play();
}

void GameResultsScoreItem::BeingStolenStreamItemStart(SceneObject& aStreamItem)
{
    Text& label = *aStreamItem.GetComponentInChildren<Text>();
    KillTweens(label);
    // The amount leaves in the colour that the content gives it, and turns white on its way.
    if (const Ref<AppTextColorSetter> color = label.GetComponent<AppTextColorSetter>())
        color->SetColor(int(color->mColor));
    // The fade ends 0.05 s before the item's own duration is up, so the label is fully white
    // before the flight ends.
    TweenColor(label, kGainedColor, mStealingEffect->mSingleEffectDuration - kRecolorMarginSeconds);
}

SceneObject& GameResultsScoreItem::GetMagnetStealTransform() const
{
    return mStealingEffect->Object();
}

// Fills the card without revealing it; ShowAccolade does that. Player numbers count from 1, and
// one outside the seats makes at() throw.
void GameResultsScoreItem::AssignAccolade(int playerNumber, int accoladeNumber)
{
    mAccoladeBox->SetSprite(accoladeBoxes.at(playerNumber - 1));
    mAccoladeHeader->SetText(AccoladeDatabaseSO::GetAccoladeHeader(accoladeNumber));
    mAccoladeSubHeader->SetText(AccoladeDatabaseSO::GetAccoladeSubHeader(accoladeNumber));

    const Ref<BF_AssetServer> server = BF_AssetServer::Instance();
    const Accolade* accolade = server->AccoladeDatabase->GetAccoladeById(accoladeNumber);
    server->LoadSpriteAsync(accolade ? accolade->Icon : mNoAccoladeIcon, mAccoladeIcon);
}

void GameResultsScoreItem::ShowAccolade(float timing)
{
    SceneObject& card = mAccoladeBox->Object();
    CompleteTweens(Object());
    card.SetActive(true);
    // With a timing of 0.3 the card grows to 1.5 in 0.3 s and is back at 1 after 0.6 s. The chain
    // belongs to the row, not the card, which is why the row's tweens are completed above.
    TweenChain(Object()).Append(TweenScale(card, kBounceScale, timing)).Append(TweenScale(card, 1, timing));
}

void GameResultsScoreItem::ExitAnimation()
{
    mPlayerUI->mPlayer->SetAnimationTrigger("doPortalDepart");
}

void GameResultsScoreItem::OnAddFriendButton()
{
    mSceneController->HandleAddFriend(mSeat.mPlayerNumber, *friendButton);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

} // namespace game

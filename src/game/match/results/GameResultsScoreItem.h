#pragma once

#include "game/Prelude.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/online/records/ScoreItem.h"
#include "game/online/records/Seats.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
struct Sprite;
} // namespace engine

namespace game {

class GameResultsSceneController;
class ObjectStreamEffect;
class PlayerUIController;

/// One seat on the results screen: its plush, score, medal, magnets and accolade. It only shows what it is told.
class GameResultsScoreItem final : public Component {
public:
    Ref<PlayerUIController> mPlayerUI;
    Ref<Text> mScoreText;
    Ref<Slider> mScoreSlider;
    Ref<Image> mFillBG;
    Ref<Image> mPlacementImage;
    Ref<Text> mMagnetText;
    Ref<SceneObject> mMagnetScaleTarget;
    Ref<ObjectStreamEffect> mStealingEffect;
    Ref<SceneObject> mWinnerEffects;
    Ref<Button> friendButton;
    /// Face down until `AssignAccolade`.
    Ref<Image> mAccoladeBox;
    /// Shows in place of the winner's effects.
    Ref<SceneObject> mAccoladeText;
    Ref<Text> mAccoladeHeader;
    Ref<Text> mAccoladeSubHeader;
    Ref<Image> mAccoladeIcon;
    AssetKey mNoAccoladeIcon;
    /// The cards' faces, in seat order.
    std::array<Asset<Sprite>, kSeatCount> accoladeBoxes;

    /// Shows the score of the round before, from which the tally starts.
    void Init(const ScoreItem& aItem, int aMaxScore, GameResultsSceneController& sceneController,
              const ScoreItem* previousScore = nullptr);
    /// Who sat there when the screen opened.
    const NetworkPlayerInfo& Seat() const { return mSeat; }

    void SetScore(std::uint16_t aScore);
    /// From the score that is shown.
    void CountTo(std::uint16_t aScore, float seconds);
    void SetMagnets(std::uint8_t aMagnets);
    /// Pulses the magnet, which goes away when none is left.
    void SpendMagnet(std::uint8_t magnetsLeft);
    void SetPlacement(std::uint8_t aPlacement);
    void ShowWinnerEffects(bool aShow);

    void StealingMagnet(bool aStealing);
    void BeingStolenMagnet(bool aBeingStolen);
    /// Streams points to the stealer for that long.
    void PlayBeingSolenStreamEffect(SceneObject& aStealFromPosition, float aEntireDuration);
    SceneObject& GetMagnetStealTransform() const;

    void AssignAccolade(int playerNumber, int accoladeNumber);
    /// Bounces the card, each way in `timing` seconds.
    void ShowAccolade(float timing);
    void ExitAnimation();
    void OnAddFriendButton();

private:
    void BeingStolenStreamItemStart(SceneObject& aStreamItem);
    bool CanBefriend() const;

    Ref<GameResultsSceneController> mSceneController;
    NetworkPlayerInfo mSeat;
    std::uint16_t mShownScore = 0;
};
BOOST_DESCRIBE_STRUCT(GameResultsScoreItem, (Component),
                      (mPlayerUI, mScoreText, mScoreSlider, mFillBG, mPlacementImage, mMagnetText, mMagnetScaleTarget,
                       mStealingEffect, mWinnerEffects, friendButton, mAccoladeBox, mAccoladeText, mAccoladeHeader,
                       mAccoladeSubHeader, mAccoladeIcon, mNoAccoladeIcon, accoladeBoxes, ShowAccolade,
                       OnAddFriendButton))

} // namespace game

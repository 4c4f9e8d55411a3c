#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "protocol/records/Challenges.h"

namespace engine {
struct Locale;
} // namespace engine

namespace game {

class RarityDisplay;

struct ChallengeListObjData {
    Challenge aChallenge;
    /// The milestone's index in the challenge.
    int awardIndex = 0;
};

/// One milestone of a challenge: what it asks for, how far the player is, and its reward.
class ChallengeListObj final : public Component {
public:
    Ref<Text> descriptionText;
    Ref<SceneObject> currencyTab;
    Ref<Image> currencyImage;
    Ref<Text> currencyText;
    Ref<SceneObject> cosmeticTab;
    Ref<Text> cosmeticName;
    Ref<RarityDisplay> cosmeticRarity;
    Ref<Text> cosmeticTypeText;
    Ref<Image> progressFillBar;
    Ref<SceneObject> checkbox;
    Asset<Sprite> finishedProgressSprite;

    void SetData(const ChallengeListObjData& data);
    /// Celebrates the milestone, and then adds a currency reward to the profile ahead of the server's answer.
    /// `CompleteTweens` on this component cuts it short.
    void DoUnlock();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocaleChanged(const Locale&) { ShowTexts(); }

    void ShowTexts();
    void ShowCosmetic();
    void ShowFinished();
    void PayCurrency();

    Challenge myChallenge;
    Nullable<ChallengeMilestone> myMilestone;
};
BOOST_DESCRIBE_STRUCT(ChallengeListObj, (Component),
                      (descriptionText, currencyTab, currencyImage, currencyText, cosmeticTab, cosmeticName,
                       cosmeticRarity, cosmeticTypeText, progressFillBar, checkbox, finishedProgressSprite))

} // namespace game

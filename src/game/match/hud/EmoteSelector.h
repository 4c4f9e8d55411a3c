#pragma once

#include "engine/core/DateTime.h"
#include "game/Prelude.h"
#include "protocol/records/Player.h"

namespace engine {
class Image;
}

namespace game {

/// With the slot's index and what it holds.
using EmotePressCallback = Callback<int, const PlayerEmoteData&>;

/// The button of one emote slot.
class EmoteListItem final : public Component {
public:
    Ref<Image> mIcon;

    /// A slot that holds no known emote or emoji keeps the icon that it has.
    void Init(const PlayerEmoteData& aEmote, int aIndex, EmotePressCallback aPressCallback);
    void OnButtonPress();

private:
    PlayerEmoteData mEmoteData;
    int mIndex = 0;
    EmotePressCallback mPressCallback;
};
BOOST_DESCRIBE_STRUCT(EmoteListItem, (Component), (mIcon, OnButtonPress))

/// The player's emote slots. A press sends the emote to the match, unless a screen takes the presses for itself.
class EmoteSelector final : public Component {
public:
    OptionalRef<SceneObject> mOpenButton;
    OptionalRef<SceneObject> mOpenedSection;
    Ref<EmoteListItem> mSlotTemplate;
    Ref<SceneObject> mEmoteParent;
    int mEmojiMaxSendRateMilliseconds = 500;

    /// The buttons are made when it starts, one for each of the profile's slots.
    void RefreshList(const std::vector<PlayerEmoteData>& aEmoteList);
    void OnButtonOpen() { ShowList(true); }
    void OnButtonClose() { ShowList(false); }
    void SetOverrideCallback(EmotePressCallback aCallback) { mOverridePressCallback = std::move(aCallback); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPlayerProfileUpdated();
    void ShowList(bool aShow);
    void OnEmotePressed(int aIndex, const PlayerEmoteData& aEmotePressed);

    std::vector<Ref<EmoteListItem>> mEmoteList;
    DateTime mLastEmojiSendTime;
    EmotePressCallback mOverridePressCallback;
};
BOOST_DESCRIBE_STRUCT(EmoteSelector, (Component),
                      (mOpenButton, mOpenedSection, mSlotTemplate, mEmoteParent, mEmojiMaxSendRateMilliseconds,
                       OnButtonOpen, OnButtonClose))

} // namespace game

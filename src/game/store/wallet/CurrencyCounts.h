#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace engine {
class Text;
}

namespace game {

class ObjectStreamEffect;

/// The wallet of a menu screen: the profile's coins, gems and stars. The static operations act on the one that was
/// enabled last, and do nothing once that is gone.
class CurrencyCounts final : public Component {
public:
    enum class CurrencyType { Soft = 1, Hard = 2, Star = 3 };

    static constexpr float DEFAULT_TICKUP_DURATION = 1.5f;
    static constexpr float DEFAULT_TICKUP_DELAY = 0.8f;
    static constexpr std::int64_t kFromProfile = -1;

    Ref<Text> mSoftCurrency;
    Ref<Text> mHardCurrency;
    Ref<Text> mStarsCurrency;
    Ref<ObjectStreamEffect> mStreamEffect;
    Ref<SceneObject> mSoftCurrencyStreamEnd;
    Ref<SceneObject> mHardCurrencyStreamEnd;
    Ref<SceneObject> mStarsCurrencyStreamEnd;

    static void StreamAndTickupNextUpdate(CurrencyType type, Vec3 start);
    /// The next profile update counts up to its gains instead of jumping.
    static void TickupNextUpdate();
    /// Flies that currency's icons from a point in world space to its number.
    static void StreamEffect(CurrencyType type, Vec3 start);
    static void TickupNow(std::int64_t sc = kFromProfile, std::int64_t hc = kFromProfile,
                          std::int64_t stars = kFromProfile);
    static void SetCurrencyTexts(std::int64_t sc, std::int64_t hc, std::int64_t stars);

    void OnButtonLoadResources();
    void OnButtonBuyStars();

private:
    struct Counter {
        std::int64_t shown = 0;
        std::int64_t goal = 0;
        Tween count;
    };

    void OnEnable() override;
    void OnDisable() override;

    void ShowProfile();
    void UpdateCounts(std::int64_t sc, std::int64_t hc, std::int64_t stars);
    void Update(Counter& counter, Text& text, std::int64_t value, bool countUp);
    /// Whether a press may leave this screen.
    bool CanLeave() const;
    void OpenPanel(const char* name, const char* nodeKey);

    static inline Ref<CurrencyCounts> current;

    Counter mCoins;
    Counter mGems;
    Counter mStars;
    bool mAnimateTickupNextUpdate = false;
    bool mLoadingMenu = false;
};
BOOST_DESCRIBE_STRUCT(CurrencyCounts, (Component),
                      (mSoftCurrency, mHardCurrency, mStarsCurrency, mStreamEffect, mSoftCurrencyStreamEnd,
                       mHardCurrencyStreamEnd, mStarsCurrencyStreamEnd, OnButtonLoadResources, OnButtonBuyStars))

} // namespace game

#pragma once

#include "game/Prelude.h"

namespace game {

class ActiveProps;
class TargetSection;

/// Plays the seat on its object, or above it, for a bot. It draws its skill when it is first enabled.
class PlayerAI final : public Component {
public:
    /// Decisions a second.
    float AI_Speed = 3;
    /// The radius of the aiming error, so lower is better.
    float AI_Accuracy = 7;
    /// The noise on the scores by which it chooses.
    float AI_Salt = 0.5f;
    /// The screen's margins, as fractions, in which it leaves targets alone.
    Vec2 TrgWindow{0.1f, 0.1f};

    /// The preset level; negative for a seat that no bot has played.
    int AI_Setting = -1;

    /// One decision: shoots at the best thing within the radius of the object "AI_AreaTarget", if any is worth it.
    void AI_GetTargetForPlayer(float aRadius, bool aIsOwner);
    /// What that decision would shoot at.
    Ref<SceneObject> ChooseTarget(float aRadius);

private:
    void OnStart() override;
    void OnUpdate() override;
    float DrawInterval() const;
    /// Nothing for what is no candidate.
    std::optional<float> Score(SceneObject& object) const;
    std::optional<float> ScoreSection(const TargetSection& section) const;
    static float ScoreProp(const ActiveProps& prop);
    bool IsInWindow(const Vec3& position) const;

    Ref<SceneObject> AITrgCntr;
    float curInterval = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerAI, (Component), (AI_Speed, AI_Accuracy, AI_Salt, TrgWindow))

} // namespace game

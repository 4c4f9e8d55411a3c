/*
 * Fires for a bot's seat at random intervals. A countdown in the update leads to one decision: the
 * colliders around a centre object of the level are scored, the best one is picked, and its
 * position, blurred by a random error, goes to the `Player` on this object or above it. Scores are
 * signed, and a thing that scores below 0 is never picked. Sections are ranked mainly by distance
 * from the seat, props by their bonus and chance.
 */
#include "game/playfield/bots/PlayerAI.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/playfield/props/ActiveProps.h"
#include "game/playfield/scenery/GeneralFunctions.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/targets/TargetSection.h"

namespace game {

REGISTER_COMPONENT(PlayerAI)

namespace {

constexpr float kSearchRadius = 20;
/// A section scores this less its distance, and is no candidate beyond it.
constexpr float kReach = 30;
constexpr float kSunkenHeight = -3;

constexpr float kOffScreenScore = -100;
constexpr float kSunkenScore = -1;
constexpr float kBartenderScore = -999;
constexpr float kPowerupBonus = 30;
constexpr float kPropNoise = 5;
constexpr float kGramzBonus = 33;

/// A section's origin tends to be low on its body.
constexpr float kLeastAimLift = 0.33f;
constexpr float kMostAimLift = 0.66f;

// An object without a parent gives an empty name, which matches none of the names tested below.
std::string_view ParentName(const Component& component)
{
    const SceneObject* parent = component.Object().Parent();
    return parent ? std::string_view(parent->Name()) : std::string_view();
}

} // namespace

void PlayerAI::OnStart()
{
    // This comes before the interval is drawn, because the interval divides by `AI_Speed`.
    AI_Setting = BotGPT::Instance->GetAISettingsForPlayer(AI_Speed, AI_Accuracy, AI_Salt);
    curInterval = DrawInterval();
}

void PlayerAI::OnUpdate()
{
    // A seat outlives its scene by a moment.
    if (!BotGPT::Instance || BotGPT::Instance->BlockAIActions)
        return;
    curInterval -= Time::Delta();
    if (curInterval > 0)
        return;
    curInterval = DrawInterval();
    AI_GetTargetForPlayer(kSearchRadius, true);
}

float PlayerAI::DrawInterval() const
{
    // At a speed of 3 this gives waits from about 0.17 to 0.5 seconds, a third of a second on
    // average.
    return Random::Shared().Range(0.5f, 1.5f) / AI_Speed;
}

void PlayerAI::AI_GetTargetForPlayer(float aRadius, bool)
{
    const Ref<SceneObject> target = ChooseTarget(aRadius);
    if (!target)
        return;
    Random& random = Random::Shared();
    // The error is a random point in a ball, so with an accuracy of 7 the aim is up to 7 units off
    // in any direction, before the lift.
    Vec3 aim = target->Position() + random.InsideUnitSphere() * AI_Accuracy;
    aim.y += random.Range(kLeastAimLift, kMostAimLift);
    Object().GetComponentInParent<Player>()->AI_WpnFire(aim);
}

Ref<SceneObject> PlayerAI::ChooseTarget(float aRadius)
{
    // The centre belongs to the level, so it goes with each round.
    if (!AITrgCntr)
        AITrgCntr = Object().GetWorld().Find("AI_AreaTarget");
    if (!AITrgCntr)
        return nullptr;

    Ref<SceneObject> best;
    float bestScore = 0;
    for (const Ref<Collider>& collider : Physics::Current().OverlapSphere(AITrgCntr->Position(), aRadius)) {
        const std::optional<float> score = Score(collider->Object());
        // The first pick needs at least 0, and a later one must beat it outright. Of the scores
        // -1, 12 and 12, the first 12 wins; if all are negative, the bot holds its fire.
        if (score && (best ? *score > bestScore : *score >= 0)) {
            best = &collider->Object();
            bestScore = *score;
        }
    }
    return best;
}

std::optional<float> PlayerAI::Score(SceneObject& object) const
{
    if (const Ref<TargetSection> section = object.GetComponent<TargetSection>())
        return ScoreSection(*section);
    // A beaten prop that has sunk behind its tier keeps its collider, and would draw every shot for good.
    if (const Ref<ActiveProps> prop = object.GetComponent<ActiveProps>(); prop && prop->HitPoints > 0)
        return ScoreProp(*prop);
    return std::nullopt;
}

std::optional<float> PlayerAI::ScoreSection(const TargetSection& section) const
{
    const Vec3 position = section.Object().Position();
    const float distance = glm::distance(Object().Position(), position);
    // The reach is measured from the seat, while the search was around the centre, so something
    // found there can still be too far away.
    if (distance >= kReach)
        return std::nullopt;
    if (ParentName(section) == "Bartender")
        return kBartenderScore;

    float score = kReach - distance;
    // The order matters: being off the screen outweighs being sunken, and both outweigh the
    // section's own value. A plain section 12 units away keeps 30 - 12 = 18.
    if (!IsInWindow(position))
        score = kOffScreenScore;
    else if (position.y < kSunkenHeight)
        score = kSunkenScore;
    else if (section.AtkVal < 0)
        score = float(section.AtkVal);

    // The bonus can lift a section with a negative value, from -5 to 25 for instance, but one off
    // the screen stays out at -70.
    if (GeneralFunctions::StringContains(ParentName(section), "Powerup"))
        score += kPowerupBonus;
    // Only positive scores get noise, so that chance can't lift a refused section to 0 or above.
    if (score > 0)
        score += Random::Shared().Range(-AI_Salt, AI_Salt);
    return score;
}

float PlayerAI::ScoreProp(const ActiveProps& prop)
{
    // Neither distance nor the window counts here. Without a bonus the score lies between -5 and
    // 5, so such a prop is often passed over; a bonus of 10 makes it 5 to 15.
    float score = Random::Shared().Range(-kPropNoise, kPropNoise) + float(std::max(prop.KillBonus, 0));
    if (GeneralFunctions::StringContains(ParentName(prop), "GRAMZ"))
        score += kGramzBonus;
    return score;
}

bool PlayerAI::IsInWindow(const Vec3& position) const
{
    // The rectangle is a corner and a size: margins of 0.1 leave 0.8, which spans 0.1 to 0.9 of
    // the screen.
    const Rect window{TrgWindow, Vec2(1) - 2.0f * TrgWindow};
    return window.Contains(Vec2(Camera::Main()->WorldToViewport(position)));
}

} // namespace game

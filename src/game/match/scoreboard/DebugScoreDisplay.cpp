/*
 * Labels a seat with its player's name and score. Init binds the label to a player, colours it and
 * subscribes to score changes; the ticket inside it is placed again whenever the display is
 * resized.
 */
#include "game/match/scoreboard/DebugScoreDisplay.h"

#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "game/online/records/Seats.h"
#include "game/playfield/seats/Player.h"
#include "game/playfield/seats/PlayerPositions.h"

namespace game {
namespace {

/// As shares of the screen; the left edges are by box.
constexpr std::array<float, kSeatCount> kLeftEdges{0.05f, 0.25f, 0.55f, 0.75f};
constexpr Vec2 kLabelSize{0.2f, 0.1f};
constexpr float kColorBoost = 1.5f;

} // namespace

REGISTER_COMPONENT(DebugScoreDisplay)

Color Intensified(const Color& color, float factor)
{
    const float value = std::max({color.r, color.g, color.b});
    const auto boost = [=](float channel) {
        // The first factor widens the gap to the strongest channel, the second brightens the
        // result. With 1.5, (0.6, 0.4, 0.2) becomes (0.9, 0.45, 0).
        return std::clamp((value - (value - channel) * factor) * factor, 0.0f, 1.0f);
    };
    return {boost(color.r), boost(color.g), boost(color.b), color.a};
}

void DebugScoreDisplay::Init(Player& player, std::string nickName)
{
    mPlayer = &player;
    // PlaceTicket indexes the left edges by box, so it is called and subscribed only for a valid
    // one.
    if (IsSeatNumber(player.mPlrBoxPos)) {
        const Vec2 corner{kLeftEdges[player.mPlrBoxPos - 1], 0};
        GetComponent<RectTransform>()->SetAnchors(corner, corner + kLabelSize);
        PlaceTicket();
        Display::Get().OnResized.Add(this, &DebugScoreDisplay::PlaceTicket);
    }
    Object().SetName(fmt::format("Seat{}", player.mPlayerNumber));
    mScoreText->mColor = mNameText->mColor = Intensified(player.GetPlayerColor(), kColorBoost);
    mNameText->SetText(std::move(nickName));
    player.mScoreChangeEvent.Add(this, &DebugScoreDisplay::OnScoreChange);
    // The event reports only later changes, so the current score is shown by hand.
    OnScoreChange(player.mScore);
}

void DebugScoreDisplay::PlaceTicket()
{
    if (!mPlayer)
        return;
    // The booth, since the plush itself waits out the level's intro far below the stage.
    Vec3 booth{};
    PlayerPositions::Find()->GetPosForPlayer(mPlayer->mPlayerNumber, booth);
    const float x = Camera::Main()->WorldToViewport(booth).x;
    // Turns a share of the screen into a share of the label: a booth at 0.35 over a label starting
    // at 0.25 gives 0.5, its middle.
    mTicket->SetAnchor({(x - kLeftEdges[mPlayer->mPlrBoxPos - 1]) / kLabelSize.x, 0});
}

void DebugScoreDisplay::OnScoreChange(int aScore)
{
    mScoreText->SetText(std::to_string(aScore));
}

} // namespace game

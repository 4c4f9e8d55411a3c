/*
 * Finds or creates the scene's score board and writes the current score into its text, if it has
 * one.
 */
#include "game/playfield/prototypes/ScoreBoard.h"

#include "engine/core/TextFormat.h"
#include "game/playfield/prototypes/FoundOrMade.h"

namespace game {

REGISTER_COMPONENT(ScoreBoard)

ScoreBoard& ScoreBoard::Instance()
{
    return FoundOrMade<ScoreBoard>("Score Board");
}

void ScoreBoard::UpdateTextUI()
{
    if (scoreBoardTextUI)
        scoreBoardTextUI->SetText("Score: " + ToText(_currentScore, "000"));
}

} // namespace game

/*
 * Holds the score that the prototype's targets and game modes add to, found through Instance. The
 * setters change only the number.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class ScoreBoard final : public Component {
public:
    OptionalRef<Text> scoreBoardTextUI;

    /// The scene's, or a new one.
    static ScoreBoard& Instance();

    float Score() const { return _currentScore; }
    void SetScore(float score) { _currentScore = score; }
    void AddScore(float points) { _currentScore += points; }
    // There is no lower bound, so the score can go below 0.
    void RemoveScore(float points) { _currentScore -= points; }
    void IncrementScore() { AddScore(1); }
    void DecrementScore() { RemoveScore(1); }
    void UpdateTextUI();

private:
    // Refreshes the text every frame, so no caller has to do it after a change.
    void OnUpdate() override { UpdateTextUI(); }

    float _currentScore = 0;
};
BOOST_DESCRIBE_STRUCT(ScoreBoard, (Component),
                      (scoreBoardTextUI, SetScore, AddScore, RemoveScore, IncrementScore, DecrementScore))

} // namespace game

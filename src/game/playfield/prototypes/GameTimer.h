/*
 * Declares a scene timer whose settings, events and controls are described for scene data, while
 * its running state stays private.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

class GameTimer final : public Component {
public:
    enum class CountType { UP, DOWN };
    BOOST_DESCRIBE_NESTED_ENUM(CountType, UP, DOWN)

    CountType countType = CountType::DOWN;
    float startTime = 20;
    OptionalRef<Text> timerTextUI;
    SceneEvent<> OnDone;
    SceneEvent<> OnPause;
    SceneEvent<> OnResume;
    SceneEvent<> OnAddTime;

    /// The scene's, or a new one.
    static GameTimer& Instance();

    float CurrentTime() const { return _currentTime; }
    // Begins again from startTime, so AddTime must come after it to have an effect.
    void StartTimer();
    /// Also sets the time to 0.
    void Stop();
    void Pause();
    // Goes on from the current time. After Stop that is 0, so a countdown finishes at its next
    // update.
    void Resume();
    void Reset();
    void Done();
    void AddTime(float seconds);
    void UpdateTextUI();

private:
    void OnStart() override;
    void OnUpdate() override;
    void LogState(std::string_view action) const;

    float _currentTime = 0;
    bool _tick = false;
};
BOOST_DESCRIBE_STRUCT(GameTimer, (Component),
                      (countType, startTime, timerTextUI, OnDone, OnPause, OnResume, OnAddTime, StartTimer, Stop, Pause,
                       Resume, Reset, Done, AddTime))

} // namespace game

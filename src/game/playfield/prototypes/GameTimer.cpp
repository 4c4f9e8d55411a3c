/*
 * Advances a running timer each frame, shows it in the optional text and raises events as its
 * state changes. StartTimer loads startTime and sets it going. A countdown that reaches 0 ends
 * through Done, while counting up goes on until something stops it.
 */
#include "game/playfield/prototypes/GameTimer.h"

#include "engine/core/TextFormat.h"
#include "game/app/BF_Logger.h"
#include "game/playfield/prototypes/FoundOrMade.h"

namespace game {

REGISTER_COMPONENT(GameTimer)

GameTimer& GameTimer::Instance()
{
    return FoundOrMade<GameTimer>("Game Timer");
}

void GameTimer::OnStart()
{
    // A timer that was started before its own OnStart keeps its time, with any seconds already
    // added.
    if (!_tick)
        _currentTime = startTime;
}

void GameTimer::OnUpdate()
{
    if (!_tick)
        return;
    const bool down = countType == CountType::DOWN;
    _currentTime = down ? std::max(_currentTime - Time::Delta(), 0.0f) : _currentTime + Time::Delta();
    UpdateTextUI();
    if (down && _currentTime <= 0)
        Done();
}

void GameTimer::StartTimer()
{
    Reset();
    _tick = true;
    LogState("STARTYB TIMER");
}

void GameTimer::Stop()
{
    LogState("STOP TIMER");
    _tick = false;
    _currentTime = 0;
}

void GameTimer::Pause()
{
    LogState("PAUSE TIMER");
    _tick = false;
    OnPause.Raise();
}

void GameTimer::Resume()
{
    LogState("RESUME TIMER");
    _tick = true;
    OnResume.Raise();
}

void GameTimer::Reset()
{
    LogState("RESET TIMER");
    _currentTime = startTime;
}

void GameTimer::Done()
{
    // Stop comes first, so a handler of OnDone can start the timer again without having that
    // undone.
    Stop();
    OnDone.Raise();
}

void GameTimer::AddTime(float seconds)
{
    _currentTime += seconds;
    OnAddTime.Raise();
}

void GameTimer::UpdateTextUI()
{
    if (timerTextUI)
        timerTextUI->SetText(ToText(_currentTime, "00"));
}

void GameTimer::LogState(std::string_view action) const
{
    BF_Logger::LogDebug("{} : {}", action, ToText(_tick));
}

} // namespace game

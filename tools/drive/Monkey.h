#pragma once

#include "drive/Player.h"

#include <QRandomGenerator>

// Does anything a finger and an operating system can do, in no sensible order: touches, drags, waits, pauses, restarts
// and changes of the clock in both directions. It has dice of its own, so the game's luck does not steer it.
class Monkey {
public:
    Monkey(Player& player, quint32 seed) : player_(player), dice_(seed) {}

    // Throws PlayerError, naming the action, on a warning or a balance that has wrapped. The game is left running.
    void Act(int actions);

private:
    struct Action;

    void TapControl();
    void TapAnywhere();
    void DragBetweenControls();
    void Swipe();
    void HoldControl();
    void Wait();
    void PauseInMidTouch();
    void ChangeClock();
    void Restart();

    void EnsureRunning();
    void CheckBalances() const;
    QPointF AnyPoint();
    QPointF AnyControl();

    Player& player_;
    QRandomGenerator dice_;
};

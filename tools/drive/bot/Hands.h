#pragma once

#include "drive/Player.h"

class Popup;

// A walkthrough has begun in the middle of a chore, which gives way to it.
struct Interrupted {};

// The bot's only way to change the game: touches, each taking about as long as a person's. Whatever cannot be done
// throws PlayerError.
class Hands {
public:
    explicit Hands(Player& player) : player_(player) {}

    Player& GetPlayer() const { return player_; }
    void Wait(double seconds) { player_.Wait(seconds); }

    // One of a run of taps, four a second.
    void Tap(QQuickItem* object);
    void TapAt(QPointF point);
    void Drag(QQuickItem* from, QQuickItem* to);
    void Swipe(QPointF from, QPointF to);
    void HoldUntil(QQuickItem* button, const std::function<bool()>& done);

    // Presses a button of the quarry or the village, sliding the bar to it if need be.
    void Press(const QString& button);
    // Presses a control of an open window, after putting away whatever has opened over it.
    void Press(const QString& window, const QString& control);
    // The same if the control is there and can be pressed.
    bool TryPress(const QString& window, const QString& control);
    // The open window of that name, with nothing over it.
    Popup* Window(const QString& name);
    // Scrolls an object into view by its list's bar.
    QQuickItem* Reveal(QQuickItem* object);
    // Scrolls the list in a window: 0 is its top and 1 its bottom.
    void ScrollTo(const QString& window, double share);

    // Sits through an advertisement or closes the top window. False if there is neither.
    bool PutAwayOne();
    void PutAwayAll();

    int Videos() const { return videos_; }

private:
    void YieldToGuide() const;
    void Finish(double start, double seconds);
    void TapBar(QQuickItem* bar, double share);
    bool SitThroughAdvertisement();

    Player& player_;
    QPointer<QQuickItem> adCard_;
    int videos_ = 0;
};

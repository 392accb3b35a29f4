#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

class GameController;

// The rock under the player's thumb: counts the taps, and turns each completed count into a block.
class MiningTaps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the GameController")
    Q_PROPERTY(int tapCounter READ TapCounter NOTIFY changed)
    Q_PROPERTY(QString tapSprite READ TapSprite NOTIFY changed)
    Q_PROPERTY(bool idleHint MEMBER idleHint_ NOTIFY changed)
    Q_PROPERTY(bool rockShown MEMBER rockShown_ NOTIFY changed)

public:
    // The most taps a block can take; there is a picture of the rock for each.
    static constexpr int kMaxTaps = 10;

    explicit MiningTaps(GameController& game) : game_(game) {}

    // Makes a press of the tap button mine. A fight clears the button's handlers and calls this when it is over.
    void BindTapButton();
    // One mining tap, at a point of the window.
    void OnTapButtonClick(QPointF pointer);
    // Makes up for automatic taps that were missed.
    void SpawnChestsFromTaps(int doneTaps);

    // The taps still needed.
    int TapCounter() const { return tapCounter; }
    // The taps a block takes: a running potion's count, else the pickaxe's.
    int DefaultTapCounter() const;
    void SetDefaultTapCounter(int taps) { _defaultTapCounter = taps; }
    // Both restart the count.
    void UpdateTapCounter(int delta);
    void SetTapCounter();

    // Game time of the last tap on the rock or on a monster.
    double LastTapTime() const { return lastTapTime; }
    void NoteTap();

    // Shows the idle hint once the player has left the rock alone for a while.
    void UpdateUI();
    void SetIdleHint(bool shown);
    // A monster takes the rock's place.
    void SetRockShown(bool shown);

Q_SIGNALS:
    void changed();
    void tapped(QPointF pointer);
    void broken();
    // A tap with no cell left for a block.
    void refused();

private:
    QString TapSprite() const;
    bool SpendEnergy();
    void UpdateTapCounter();
    void MineBlock();
    void ShowCounter(int taps);

    GameController& game_;
    int tapCounter = kMaxTaps;
    int _defaultTapCounter = kMaxTaps;
    double lastTapTime = 0;
    bool idleHint_ = false;
    bool rockShown_ = true;
};

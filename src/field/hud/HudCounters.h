#pragma once

#include "engine/Behaviour.h"

class GameState;

// A number of the player's, kept up to date as short text for a label.
class HudCounter : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString text MEMBER text_ NOTIFY changed)

protected:
    virtual quint64 Value() const = 0;

    // A progress reset changes the numbers without announcing them, so every counter redraws after one.
    void Awake() override;
    void OnEnable() override { Redraw(); }
    void Redraw();

private:
    QString text_;
};

class CoinsCounter : public HudCounter {
    Q_OBJECT
    QML_ELEMENT

protected:
    quint64 Value() const override;
    void Awake() override;
};

class CoinsPerSecondCounter : public HudCounter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool boosted MEMBER boosted_ NOTIFY boostedChanged)

Q_SIGNALS:
    void boostedChanged();

protected:
    quint64 Value() const override;
    void Awake() override;

private:
    void SetBoosted(bool boosted);

    bool boosted_ = false;
};

class EmeraldsCounter : public HudCounter {
    Q_OBJECT
    QML_ELEMENT

protected:
    quint64 Value() const override;
    void Awake() override;
};

// Follows the current game's state, which a progress reset replaces.
class ScoreCounter : public HudCounter {
    Q_OBJECT
    QML_ELEMENT

protected:
    static GameState* CurrentState();

    quint64 Value() const override;
    void Start() override;

private:
    void Bind();
};

class TopScoreCounter : public ScoreCounter {
    Q_OBJECT
    QML_ELEMENT

protected:
    quint64 Value() const override;
};

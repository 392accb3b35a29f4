/*
 * Mirrors the advertisement card in properties that QML can bind to and offers its two actions.
 * The changing values share one signal, while `seconds` is the constant full length of the
 * countdown.
 */
#pragma once

#include "engine/Behaviour.h"

// Shows the card of `LocalAdvertising` to QML.
class AdCardView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showing MEMBER showing_ NOTIFY changed)
    Q_PROPERTY(bool rewarded MEMBER rewarded_ NOTIFY changed)
    Q_PROPERTY(int secondsLeft MEMBER secondsLeft_ NOTIFY changed)
    Q_PROPERTY(int seconds READ Seconds CONSTANT)

public:
    static int Seconds();
    Q_INVOKABLE static void Click();
    Q_INVOKABLE static void Close();

protected:
    void Awake() override;

private:
    void Refresh();

    bool showing_ = false;
    bool rewarded_ = false;
    int secondsLeft_ = 0;
};

#pragma once

#include "engine/Assets.h"
#include "engine/Behaviour.h"
#include "engine/Rows.h"

// Dresses the figure and applies the worn skin's bonus from the start of the scene on, and keeps the picker's order and
// the dot on the buttons that lead to it.
class SkinPickerController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString characterImage MEMBER characterImage NOTIFY changed)
    Q_PROPERTY(bool alert MEMBER alert_ NOTIFY changed)
    // The picker's rows dealt so far, in the order of the skins: each row has its `skin`.
    Q_PROPERTY(Rows* rows READ Dealt CONSTANT)

public:
    // The skins are sorted only here and at the start, so that no row moves under the finger. The touch that opens the
    // picker goes on with its sheet barely showing; its rows are dealt from the frame after, a few a frame.
    Q_INVOKABLE void OnOpen();
    // The rows go with the picker, and come again at its next opening.
    Q_INVOKABLE void OnClose();

    Rows* Dealt() { return &dealt_; }

protected:
    void Start() override;

private:
    void ActivateSkin();
    void DeactivateSkin();
    void OnSkinVisibilityChanged();
    void UpdateAlerts();
    void SortSkinPickers();
    Routine DealRows();

    // A second row a frame would make the frames of the fade late; the rows past the view cost nothing to deal.
    static constexpr int kRowsAFrame = 1;
    static constexpr int kRowsInView = 8;

    Sprite characterImage;
    bool alert_ = false;
    // The skins' ids, in the order of the picker.
    QList<int> skinPickers;
    Rows dealt_;
    RoutineHandle dealing_;
};

// The switch that shows the worn skin on the figure, or the default look. The bonus stays either way.
class SkinVisibilityChecker : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checker READ IsChecked NOTIFY changed)

public:
    Q_INVOKABLE void OnClick();

private:
    static bool IsChecked();
};

#pragma once

#include "engine/Assets.h"
#include "engine/Behaviour.h"

// Dresses the figure and applies the worn skin's bonus from the start of the scene on, and keeps the picker's order and
// the dot on the buttons that lead to it.
class SkinPickerController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString characterImage MEMBER characterImage NOTIFY changed)
    Q_PROPERTY(bool alert MEMBER alert_ NOTIFY changed)
    Q_PROPERTY(QVariantList skinPickers MEMBER skinPickers NOTIFY sorted)

public:
    // The skins are sorted only here, so that no row moves under the finger.
    Q_INVOKABLE void OnOpen() { SortSkinPickers(); }

Q_SIGNALS:
    void sorted();

protected:
    void Start() override;

private:
    void ActivateSkin();
    void DeactivateSkin();
    void OnSkinVisibilityChanged();
    void UpdateAlerts();
    void SortSkinPickers();

    Sprite characterImage;
    bool alert_ = false;
    // The skins' ids.
    QVariantList skinPickers;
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

#pragma once

#include "engine/Behaviour.h"
#include "engine/Popup.h"

// Presents each block level that the player reaches for the first time.
class NewBlockPreview : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Popup* popup MEMBER popup)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString income MEMBER income_ NOTIFY changed)

public:
    void UpdatePreview(bool isNew, int level);
    Q_INVOKABLE void OnClick();

    Popup* popup = nullptr;

    // The player has closed the popup of this level.
    static inline Event<int> OnBricksMerge;

Q_SIGNALS:
    void presented();

protected:
    void Start() override;

private:
    QString icon_;
    QString title_;
    QString income_;
    int currentBrickLvl = 0;
};

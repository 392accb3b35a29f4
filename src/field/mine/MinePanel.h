#pragma once

#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "field/mine/MineGift.h"

#include <optional>

class Popup;

// The mine's nine cells and the gift just blown out of one, which the blast has already put into the chest.
class MinePanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/Popup.h")
    Q_PROPERTY(Popup* giftPopup MEMBER giftPopup_ REQUIRED)
    // Each with `opened`, `sprite`, `size` and `amount`.
    Q_PROPERTY(Rows* cells READ Cells CONSTANT)
    Q_PROPERTY(int tntCount MEMBER tntCount_ NOTIFY changed)
    // With `title`, `sprite` and `amount`.
    Q_PROPERTY(QVariantMap gift MEMBER shownGift_ NOTIFY changed)

public:
    Q_INVOKABLE void ShowMinePanel();
    Q_INVOKABLE void Tap(int index);
    Q_INVOKABLE void HideGift();

protected:
    void Awake() override;

private:
    Rows* Cells() { return &cells_; }
    void CloseCells();

    Popup* giftPopup_ = nullptr;
    Rows cells_;
    int tntCount_ = 0;
    std::optional<MineGift> gift;
    QVariantMap shownGift_;
};

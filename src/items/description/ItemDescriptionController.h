/*
 * Holds what QML reads about one described item, under two notify signals: `changed` for the
 * single values and `blocksChanged` for the three lists. The handlers are private because they are
 * reached through the events that Awake subscribes to. Both popups are set from QML, and have to
 * be set before the first of those events arrives.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Popup.h"
#include "items/model/Item.h"

// Fills the popup that describes the selected item and offers what can be done with it.
class ItemDescriptionController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Popup* popup MEMBER popup_)
    Q_PROPERTY(Popup* sellPanel MEMBER sellPanel_)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(QColor nameColor MEMBER nameColor_ NOTIFY changed)
    Q_PROPERTY(QString amount MEMBER amount_ NOTIFY changed)
    Q_PROPERTY(bool canWithdraw MEMBER canWithdraw_ NOTIFY changed)
    Q_PROPERTY(bool canEquip MEMBER canEquip_ NOTIFY changed)
    Q_PROPERTY(bool canSell MEMBER canSell_ NOTIFY changed)
    Q_PROPERTY(bool potion MEMBER potion_ NOTIFY changed)
    Q_PROPERTY(bool equiped MEMBER equiped_ NOTIFY changed)
    Q_PROPERTY(QString effectDescription MEMBER effectDescription_ NOTIFY changed)
    Q_PROPERTY(QString sellItemPrice MEMBER sellItemPrice_ NOTIFY changed)
    Q_PROPERTY(QString sellStat MEMBER sellStat_ NOTIFY changed)
    Q_PROPERTY(int contentHeight MEMBER contentHeight_ NOTIFY changed)
    Q_PROPERTY(QVariantList stats MEMBER stats_ NOTIFY blocksChanged)
    Q_PROPERTY(QVariantList infoBlocks MEMBER infoBlocks_ NOTIFY blocksChanged)
    Q_PROPERTY(QVariantList craftBlocks MEMBER craftBlocks_ NOTIFY blocksChanged)

Q_SIGNALS:
    // Apart from `changed`, so that a new count or equipped state does not make QML read the lists
    // again and rebuild their rows.
    void blocksChanged();

protected:
    void Awake() override;

private:
    void ShowItemDescription(const Item& item, bool equiped);
    void HideItemDescription();
    void OnItemEquiped();
    void OnItemSold(const ItemSO* item);
    // False when the selected slot has nothing left.
    bool ShowAmount();

    Popup* popup_ = nullptr;
    Popup* sellPanel_ = nullptr;
    // Kept after the popup is filled, so that a later sale can be matched by its itemSO.
    Item currentItem_;
    Sprite icon_;
    QString name_;
    QColor nameColor_;
    QString amount_;
    QString effectDescription_;
    QString sellItemPrice_;
    QString sellStat_;
    QVariantList stats_;
    QVariantList infoBlocks_;
    QVariantList craftBlocks_;
    // Derived from infoBlocks_ and craftBlocks_, so it must be computed again whenever they are.
    int contentHeight_ = 0;
    bool canWithdraw_ = false;
    bool canEquip_ = false;
    // False for a potion even if its saleBlocked is not set.
    bool canSell_ = false;
    bool potion_ = false;
    bool equiped_ = false;
};

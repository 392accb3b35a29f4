#pragma once

#include "engine/Behaviour.h"
#include "engine/Popup.h"

struct ItemSO;

// Announces an item that the player sees for the first time, or has just been granted by the store.
class NewItemPreview : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Popup* panel MEMBER panel_)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)

public:
    void UpdatePreview(const ItemSO* item);
    Q_INVOKABLE void OnClick();

protected:
    void Awake() override;

private:
    Popup* panel_ = nullptr;
    QString icon_;
    QString title_;
};

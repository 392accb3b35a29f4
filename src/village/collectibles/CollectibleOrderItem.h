#pragma once

#include "engine/Behaviour.h"

class Button;
struct CollectibleBuildingInfo;

// Keeps the next stage of a collectible building shut until the player has reached its block, and decides where a tap
// on the building leads. It does nothing while the order is switched off.
class CollectibleOrderItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/Button.h")
    Q_PROPERTY(QString building MEMBER building_)
    Q_PROPERTY(Button* button MEMBER button)
    Q_PROPERTY(bool ordered MEMBER ordered_ NOTIFY changed)
    Q_PROPERTY(bool icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(bool arrow MEMBER arrow NOTIFY changed)
    // The block that opens the next stage.
    Q_PROPERTY(QString gate MEMBER gate_ NOTIFY changed)

public:
    bool IsResourceReached() const;
    void ActivateItem(bool active);
    void UpdateItem();
    void OnClick();

Q_SIGNALS:
    void popupRequested(const QString& name);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeStages();
    void OnNextBuilt();
    void ActivateIfReached() { ActivateItem(IsResourceReached()); }

    QString building_;
    Button* button = nullptr;
    CollectibleBuildingInfo* currentInfo = nullptr;
    CollectibleBuildingInfo* nextInfo = nullptr;
    QString gate_;
    bool ordered_ = false;
    bool icon = false;
    bool arrow = false;
};

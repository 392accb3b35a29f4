#pragma once

#include "engine/Behaviour.h"

struct CollectibleBuildingInfo;

// The window that celebrates a stage of a collectible building. Its closing is the offers' cue.
class BuiltPopupHelper : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(QString image MEMBER image_ NOTIFY changed)
    Q_PROPERTY(QString benefit MEMBER benefit_ NOTIFY changed)

public:
    // Shows the window for this stage.
    void Init(const CollectibleBuildingInfo* stage);
    Q_INVOKABLE void BuildEnded();

    // With the stage's base brick price and asset name.
    static inline Event<int, const QString&> OnBuildEnded;

private:
    const CollectibleBuildingInfo* info = nullptr;
    QString name_;
    QString image_;
    QString benefit_;
};

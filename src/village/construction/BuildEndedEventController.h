#pragma once

#include "engine/Behaviour.h"

struct BuildingInfo;

// The window that celebrates a level of a plain building. Its closing is the offers' cue.
class BuildEndedEventController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(QString image MEMBER image_ NOTIFY changed)
    Q_PROPERTY(QString benefit MEMBER benefit_ NOTIFY changed)

public:
    // Shows the window for this level.
    void Enable(const BuildingInfo* level);
    Q_INVOKABLE void BuildEnded();

    // With the level's base price and asset name.
    static inline Event<int, const QString&> OnBuildEnded;

private:
    const BuildingInfo* info = nullptr;
    QString name_;
    QString image_;
    QString benefit_;
};

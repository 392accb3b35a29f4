#pragma once

#include "engine/Behaviour.h"

struct BuildingInfo;

// Passes the news of one level on to QML. It starts from a progress of 0, so it tells of the bricks laid from now on.
class BuildingInfoEventsListener : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString level MEMBER level_ NOTIFY levelChanged)

public:
    void UpdateProgress(float progress);

Q_SIGNALS:
    void levelChanged();
    void progressChanged(float progress);
    void progressTextChanged(const QString& text);
    void buildComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QString level_;
    BuildingInfo* buildingInfo = nullptr;
};

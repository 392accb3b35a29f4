#pragma once

#include "village/construction/ConstructionController.h"

struct BuildingInfo;

// Builds a level of a plain building with bricks, or buys it with emeralds.
class BuildingController : public ConstructionController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float progress MEMBER progress_ NOTIFY progressChanged)
    // The bricks loaded out of those needed, or the price in emeralds.
    Q_PROPERTY(QString progressText MEMBER progressText_ NOTIFY progressTextChanged)
    Q_PROPERTY(bool requiresEmeralds MEMBER requiresEmeralds_ NOTIFY changed)

Q_SIGNALS:
    void progressChanged();
    void progressTextChanged();

private:
    BuildingLevel* Watch(const QString& path) override;
    void Unwatch() override;
    bool IsClosedInTutorial() const override;
    void Build() override;

    void UpdateProgress(float progress);
    Routine LayBricks(BuildingInfo* level);
    void Buy(BuildingInfo& level);

    BuildingInfo* buildingInfo = nullptr;
    float progress_ = 0;
    QString progressText_;
    bool requiresEmeralds_ = false;
};

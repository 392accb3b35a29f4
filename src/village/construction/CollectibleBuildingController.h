#pragma once

#include "village/construction/ConstructionController.h"

struct CollectibleBuildingInfo;

// Builds a stage of a collectible building, loading blocks from the chest and bricks by turns.
class CollectibleBuildingController : public ConstructionController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float bricksProgress MEMBER bricksProgress_ NOTIFY bricksProgressChanged)
    Q_PROPERTY(QString bricksProgressText MEMBER bricksProgressText_ NOTIFY bricksProgressTextChanged)
    Q_PROPERTY(float resourcesProgress MEMBER resourcesProgress_ NOTIFY resourcesProgressChanged)
    Q_PROPERTY(QString resourcesProgressText MEMBER resourcesProgressText_ NOTIFY resourcesProgressTextChanged)

public:
    // With the asset name of the stage that the player has just finished.
    static inline Event<const QString&> onBuildCompleteQuestHelper;

Q_SIGNALS:
    void bricksProgressChanged();
    void bricksProgressTextChanged();
    void resourcesProgressChanged();
    void resourcesProgressTextChanged();

private:
    BuildingLevel* Watch(const QString& path) override;
    void Unwatch() override;
    bool IsClosedInTutorial() const override;
    void Build() override;

    void UpdateBricksProgress(float progress);
    void UpdateResourcesProgress(float progress);
    Routine LoadMaterials(CollectibleBuildingInfo* stage);
    void ReportMissingResource(const CollectibleBuildingInfo& stage);

    CollectibleBuildingInfo* buildingInfo = nullptr;
    float bricksProgress_ = 0;
    float resourcesProgress_ = 0;
    QString bricksProgressText_;
    QString resourcesProgressText_;
};

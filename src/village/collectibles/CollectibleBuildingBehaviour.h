#pragma once

#include "engine/Behaviour.h"

struct CollectibleBuildingInfo;
struct CollectibleSite;

// The view of one collectible building: the stage that stands, and how far the next has come.
class CollectibleBuildingBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString building MEMBER building_)
    // Paths; empty while nothing stands, and when everything does.
    Q_PROPERTY(QString standingStage MEMBER standingStage_ NOTIFY changed)
    Q_PROPERTY(QString nextStage MEMBER nextStage_ NOTIFY changed)
    Q_PROPERTY(bool underway MEMBER underway_ NOTIFY changed)
    Q_PROPERTY(float blocksProgress MEMBER blocksProgress_ NOTIFY changed)
    Q_PROPERTY(QString blocksProgressText MEMBER blocksProgressText_ NOTIFY changed)
    Q_PROPERTY(float resourcesProgress MEMBER resourcesProgress_ NOTIFY changed)
    Q_PROPERTY(QString resourcesProgressText MEMBER resourcesProgressText_ NOTIFY changed)

Q_SIGNALS:
    // For a stage that stands already, too.
    void built();
    void noBuildings();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowStages();
    void UpdateBlocksProgress(const CollectibleBuildingInfo& stage);
    void UpdateResourcesProgress(const CollectibleBuildingInfo& stage);

    QString building_;
    const CollectibleSite* site_ = nullptr;
    QString standingStage_;
    QString nextStage_;
    QString blocksProgressText_;
    QString resourcesProgressText_;
    float blocksProgress_ = 0;
    float resourcesProgress_ = 0;
    bool underway_ = false;
};

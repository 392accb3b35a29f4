#pragma once

#include "engine/Behaviour.h"

// The texts and pictures of a collectible building's popup, for the stage at the path `stage`.
class CollectibleBuildingPopupHelper : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stage READ StagePath WRITE SetStagePath NOTIFY changed)
    // A popup without a description marks the last stage with a badge of its own.
    Q_PROPERTY(bool hasDescription MEMBER hasDescription_)
    Q_PROPERTY(QString titleText MEMBER titleText NOTIFY changed)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText NOTIFY changed)
    Q_PROPERTY(QString bonusText MEMBER bonusText NOTIFY changed)
    Q_PROPERTY(QString image MEMBER image NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(QString resourceIcon MEMBER resourceIcon NOTIFY changed)
    Q_PROPERTY(bool resourcePanel MEMBER resourcePanel NOTIFY changed)

public:
    QString StagePath() const { return stage_; }
    void SetStagePath(const QString& path);

private:
    QString stage_;
    bool hasDescription_ = true;
    QString titleText;
    QString descriptionText;
    QString bonusText;
    QString image;
    QString icon;
    QString resourceIcon;
    bool resourcePanel = false;
};

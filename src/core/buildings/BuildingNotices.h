#pragma once

#include "engine/Behaviour.h"

struct CollectibleBuildingInfo;

// What a popup says about a collectible building that cannot be worked on yet. BuildingNoticeFrame is its look.
class BuildingNotice : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString image MEMBER image_ NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(bool instant MEMBER instant_ NOTIFY changed)

public:
    // Shows the popup that it sits in.
    Q_INVOKABLE void Enable();

protected:
    QString title_;
    QString image_;
    QString icon_;
    bool instant_ = false;
};

// The stage that stands, and the bonus it gives.
class InformationalPopup : public BuildingNotice {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString bonusText MEMBER bonusText_ NOTIFY changed)
    Q_PROPERTY(QString descriptionText MEMBER descriptionText_ NOTIFY changed)

public:
    void Show(const CollectibleBuildingInfo* info, bool instant);

private:
    QString bonusText_;
    QString descriptionText_;
};

// The block that must be reached before the first stage opens.
class NeedToAchievePopup : public BuildingNotice {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString blockText MEMBER blockText_ NOTIFY changed)

public:
    void Show(const CollectibleBuildingInfo* info);

private:
    QString blockText_;
};

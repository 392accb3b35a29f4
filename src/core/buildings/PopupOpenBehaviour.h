#pragma once

#include "engine/Behaviour.h"

// Decides what a tap on a premium island opens: the island's offer, then its bridge, and only then the building.
class PopupOpenBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString islandId MEMBER islandId)
    // The path of the bridge's building asset.
    Q_PROPERTY(QString bridgeInfo MEMBER bridgeInfo)
    Q_PROPERTY(QString popupName MEMBER popupName)
    Q_PROPERTY(QString islandPopupName MEMBER islandPopupName)
    Q_PROPERTY(QString bridgePopupName MEMBER bridgePopupName)

public:
    Q_INVOKABLE void OnClick();

    QString islandId;
    QString bridgeInfo;
    QString popupName;
    QString islandPopupName;
    QString bridgePopupName;

Q_SIGNALS:
    void popupRequested(const QString& name);
};

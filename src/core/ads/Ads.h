#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Lets a control anywhere in QML ask the `AdwellController` for an interstitial.
class Ads : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static void ShowInterstitial(const QString& place);
};

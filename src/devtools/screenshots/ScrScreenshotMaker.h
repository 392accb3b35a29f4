#pragma once

#include <QObject>
#include <QtQml/qqml.h>

// Saves the screen as a picture in the profile's folder.
class ScrScreenshotMaker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The file is named after `str` and the local time. It is written once the current frame is over.
    Q_INVOKABLE static void GetScreenShot(const QString& str);
};

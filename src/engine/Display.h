#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// The screen's measures, for QML and for rules that lay things out.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pixelsPerUnit READ PixelsPerUnit NOTIFY changed)
    Q_PROPERTY(double width READ Width CONSTANT)
    Q_PROPERTY(double height READ Height NOTIFY changed)
    Q_PROPERTY(bool narrow READ IsNarrow NOTIFY changed)

public:
    Display();

    static double PixelsPerUnit();
    static double Width();
    static double Height();
    static double Aspect() { return Width() / Height(); }
    static bool IsNarrow() { return Aspect() < 0.5; }
    // The part of the screen that no notch or system bar covers, in scene units.
    static QRectF SafeArea();

Q_SIGNALS:
    void changed();
};

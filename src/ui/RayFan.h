#pragma once

#include "ui/RasterItem.h"

// A still glow with beams of light that fade towards its rim. Rays turns it.
class RayFan : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(int beams MEMBER beams_ NOTIFY lookChanged)

public:
    explicit RayFan(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void lookChanged();

protected:
    Studio::Brush Brush() const override;
    QString Likeness() const override;

private:
    QColor color_;
    int beams_ = 12;
};

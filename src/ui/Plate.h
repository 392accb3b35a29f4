#pragma once

#include "ui/RasterItem.h"

// The rounded, outlined slab that every panel, button and slot is cut from. A raised plate has a darker lip below;
// a sunken one is shaded along its top edge instead. Screens use it through Panel.
class Plate : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY lookChanged)
    Q_PROPERTY(double outline MEMBER outline_ NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY lookChanged)
    Q_PROPERTY(double lip MEMBER lip_ NOTIFY lookChanged)
    Q_PROPERTY(bool sunken MEMBER sunken_ NOTIFY sunkenChanged)
    Q_PROPERTY(bool glossy MEMBER glossy_ NOTIFY lookChanged)

public:
    explicit Plate(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void lookChanged();
    void sunkenChanged();

protected:
    Studio::Brush Brush() const override;
    QString Likeness() const override;

private:
    QColor color_;
    QColor outlineColor_;
    double outline_ = 0;
    double radius_ = 0;
    double lip_ = 0;
    bool sunken_ = false;
    bool glossy_ = false;
};

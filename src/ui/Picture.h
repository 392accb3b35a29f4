/*
 * Declares the item that shows a sprite and the settings that change its look. Two signals divide
 * the work: one for the sprite and the aspect that follows from it, the other for settings that
 * leave the aspect alone.
 */
#pragma once

#include "ui/RasterItem.h"

// Shows a sprite, whole and centred unless `fit` says otherwise. An empty sprite shows nothing.
class Picture : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite READ Sprite WRITE SetSprite NOTIFY spriteChanged)
    Q_PROPERTY(double size READ implicitWidth WRITE SetSize NOTIFY implicitWidthChanged)
    Q_PROPERTY(double aspect READ Aspect NOTIFY spriteChanged)
    Q_PROPERTY(Fit fit MEMBER fit_ NOTIFY lookChanged)
    Q_PROPERTY(bool greyed MEMBER greyed_ NOTIFY lookChanged)
    Q_PROPERTY(bool silhouette MEMBER silhouette_ NOTIFY lookChanged)
    Q_PROPERTY(QColor silhouetteColor MEMBER silhouetteColor_ NOTIFY lookChanged)
    Q_PROPERTY(bool mirrored MEMBER mirrored_ NOTIFY lookChanged)

public:
    // The values equal Qt's own, which lets Brush cast a Fit straight to Qt::AspectRatioMode.
    enum Fit { Whole = Qt::KeepAspectRatio, Cover = Qt::KeepAspectRatioByExpanding, Stretch = Qt::IgnoreAspectRatio };
    Q_ENUM(Fit)

    explicit Picture(QQuickItem* parent = nullptr);

    QString Sprite() const { return sprite_; }
    void SetSprite(const QString& value);
    // Sets only the implicit size, so a width or height given explicitly still prevails.
    void SetSize(double side) { setImplicitSize(side, side); }
    double Aspect() const;

Q_SIGNALS:
    void spriteChanged();
    // Connected to Repaint in the constructor; a new MEMBER property that notifies through it is
    // repainted without further code.
    void lookChanged();

protected:
    Studio::Brush Brush() const override;
    QString Likeness() const override;
    QRectF PaintedArea() const override;

private:
    QString sprite_;
    Fit fit_ = Whole;
    bool greyed_ = false;
    // Takes precedence over greyed_ when both are set.
    bool silhouette_ = false;
    // Has no effect until silhouette_ is on.
    QColor silhouetteColor_{0x3A, 0x2A, 0x4A};
    bool mirrored_ = false;
};

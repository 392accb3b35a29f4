/*
 * Paints a rounded slab in layers: a shaded body, the face shifted off it by the lip, an optional
 * sheen and last the outline. Plate only holds the settings; its brush carries a Slab filled with
 * copies of them, so the painting does not depend on the item afterwards.
 */
#include "ui/Plate.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QColor kShadow(0x4A, 0x1F, 0x3E);
constexpr QColor kLight(0xFF, 0xFB, 0xE8);

// A share of 0 gives the base and 1 the other colour. Alpha stays that of the base.
QColor Mix(const QColor& base, const QColor& other, float share) {
    return QColor::fromRgbF(std::lerp(base.redF(), other.redF(), share),
                            std::lerp(base.greenF(), other.greenF(), share),
                            std::lerp(base.blueF(), other.blueF(), share), base.alphaF());
}

// A depth of 0.28 mixes in 14% of the shadow colour, then calls darker(120), as 0.28 * 70 rounds
// to 20.
QColor Shade(const QColor& base, float depth) {
    return Mix(base, kShadow, depth / 2).darker(100 + qRound(depth * 70));
}

QPainterPath Rounded(const QRectF& box, double radius_) {
    // Limits the corner to half the shorter side: a radius of 30 on a 100 by 40 box becomes 20.
    // The inner max keeps the upper bound from falling below zero when an inset has turned the box
    // inside out.
    const double corner = std::clamp(radius_, 0.0, std::max(0.0, std::min(box.width(), box.height()) / 2));
    QPainterPath path;
    path.addRoundedRect(box, corner, corner);
    return path;
}

QRectF Inset(const QRectF& box, double by) {
    return box.adjusted(by, by, -by, -by);
}

// Filled by position in Plate::Brush, so the order of the fields matters.
struct Slab {
    void Paint(QPainter& painter) const;
    void PaintGloss(QPainter& painter, const QRectF& face, double corner) const;

    QRectF box;
    QColor color;
    QColor outlineColor;
    double outline;
    double radius;
    double lip;
    bool sunken;
    bool glossy;
};

void Slab::Paint(QPainter& painter) const {
    // The body reaches under the middle of the outline, so that no seam shows between them.
    const QRectF body = Inset(box, outline / 2);
    // The stroke is centred on the body's edge and reaches half its width outwards, which brings
    // the outer curve back to the full radius and the edge of the box.
    const double corner = radius - outline / 2;
    const QRectF face = sunken ? body.adjusted(0, lip, 0, 0) : body.adjusted(0, 0, 0, -lip);

    if (lip > 0) {
        painter.fillPath(Rounded(body, corner), Shade(color, sunken ? 0.16F : 0.28F));
        // Source replaces the shade under the face instead of blending with it, so a translucent
        // colour does not let the shade through.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    painter.fillPath(Rounded(face, corner), color);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // The outline will cover half its width inside the body, so the sheen starts beyond that.
    if (glossy)
        PaintGloss(painter, Inset(face, outline / 2), corner - outline / 2);
    if (outline > 0)
        painter.strokePath(Rounded(body, corner), QPen(outlineColor, outline));
}

void Slab::PaintGloss(QPainter& painter, const QRectF& face, double corner) const {
    // Faces lower than 48 get an eighth of their height: 40 gives 5.
    const double margin = std::min(6.0, face.height() / 8);
    QRectF band = Inset(face, margin);
    if (band.isEmpty())
        return;
    const QPainterPath sheen = Rounded(band, corner - margin);
    QLinearGradient fade(band.topLeft(), band.bottomLeft());
    // The stops at 0.48 and 0.5 nearly touch, which makes a crisp edge at mid-height; below it the
    // band is the plain colour.
    fade.setStops({{0, Mix(color, kLight, 0.42F)}, {0.48, Mix(color, kLight, 0.16F)}, {0.5, color}});
    painter.fillPath(sheen, fade);
}

} // namespace

Plate::Plate(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &Plate::lookChanged, this, &Plate::Repaint);
    connect(this, &Plate::sunkenChanged, this, &Plate::Repaint);
}

Studio::Brush Plate::Brush() const {
    return std::bind_front(&Slab::Paint,
                           Slab{boundingRect(), color_, outlineColor_, outline_, radius_, lip_, sunken_, glossy_});
}

QString Plate::Likeness() const {
    // Lengths are keyed to one decimal, and the leading word keeps these keys apart from those of
    // other kinds of item.
    return Studio::Key("plate %x %x %.1f %.1f %.1f %d%d", color_.rgba(), outlineColor_.rgba(), outline_, radius_, lip_,
                       sunken_, glossy_);
}

#include "ui/Plate.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QColor kShadow(0x4A, 0x1F, 0x3E);
constexpr QColor kLight(0xFF, 0xFB, 0xE8);

QColor Mix(const QColor& base, const QColor& other, float share) {
    return QColor::fromRgbF(std::lerp(base.redF(), other.redF(), share),
                            std::lerp(base.greenF(), other.greenF(), share),
                            std::lerp(base.blueF(), other.blueF(), share), base.alphaF());
}

QColor Shade(const QColor& base, float depth) {
    return Mix(base, kShadow, depth / 2).darker(100 + qRound(depth * 70));
}

QPainterPath Rounded(const QRectF& box, double radius_) {
    const double corner = std::clamp(radius_, 0.0, std::max(0.0, std::min(box.width(), box.height()) / 2));
    QPainterPath path;
    path.addRoundedRect(box, corner, corner);
    return path;
}

QRectF Inset(const QRectF& box, double by) {
    return box.adjusted(by, by, -by, -by);
}

} // namespace

Plate::Plate(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &Plate::lookChanged, this, &Plate::Repaint);
    connect(this, &Plate::sunkenChanged, this, &Plate::Repaint);
}

void Plate::Paint(QPainter& painter) const {
    // The body reaches under the middle of the outline, so that no seam shows between them.
    const QRectF body = Inset(boundingRect(), outline_ / 2);
    const double corner = radius_ - outline_ / 2;
    const QRectF face = sunken_ ? body.adjusted(0, lip_, 0, 0) : body.adjusted(0, 0, 0, -lip_);

    if (lip_ > 0) {
        painter.fillPath(Rounded(body, corner), Shade(color_, sunken_ ? 0.16F : 0.28F));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    painter.fillPath(Rounded(face, corner), color_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    if (glossy_)
        PaintGloss(painter, Inset(face, outline_ / 2), corner - outline_ / 2);
    if (outline_ > 0)
        painter.strokePath(Rounded(body, corner), QPen(outlineColor_, outline_));
}

void Plate::PaintGloss(QPainter& painter, const QRectF& face, double corner) const {
    const double margin = std::min(6.0, face.height() / 8);
    QRectF band = Inset(face, margin);
    if (band.isEmpty())
        return;
    const QPainterPath sheen = Rounded(band, corner - margin);
    QLinearGradient fade(band.topLeft(), band.bottomLeft());
    fade.setStops({{0, Mix(color_, kLight, 0.42F)}, {0.48, Mix(color_, kLight, 0.16F)}, {0.5, color_}});
    painter.fillPath(sheen, fade);
}

QString Plate::Likeness() const {
    return QString::asprintf("plate %x %x %.1f %.1f %.1f %d%d", color_.rgba(), outlineColor_.rgba(), outline_, radius_,
                             lip_, sunken_, glossy_);
}

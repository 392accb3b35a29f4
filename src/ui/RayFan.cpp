#include "ui/RayFan.h"

#include <QPainter>

namespace {

constexpr int kFullTurn = 360 * 16;

QRadialGradient Fading(const QRectF& disc, QColor color_, double solidShare) {
    QRadialGradient gradient(disc.center(), std::min(disc.width(), disc.height()) / 2);
    gradient.setColorAt(solidShare, color_);
    color_.setAlpha(0);
    gradient.setColorAt(1, color_);
    return gradient;
}

} // namespace

RayFan::RayFan(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &RayFan::lookChanged, this, &RayFan::Repaint);
}

void RayFan::Paint(QPainter& painter) const {
    const QRectF disc = boundingRect();
    painter.setOpacity(0.6);
    painter.fillRect(disc, Fading(disc, color_, 0.1));
    painter.setBrush(Fading(disc, color_, 0.4));
    for (int beam = 0; beam < beams_; ++beam)
        painter.drawPie(disc, beam * kFullTurn / beams_, kFullTurn / beams_ / 2);
}

QString RayFan::Likeness() const {
    return QString::asprintf("rays %x %d", color_.rgba(), beams_);
}

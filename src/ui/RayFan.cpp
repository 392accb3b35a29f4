/*
 * Paints a soft disc of light and, over it, evenly spaced beams, all from copies of the colour and
 * the number of beams.
 */
#include "ui/RayFan.h"

#include <QPainter>

namespace {

// drawPie counts in sixteenths of a degree.
constexpr int kFullTurn = 360 * 16;

QRadialGradient Fading(const QRectF& disc, QColor color_, double solidShare) {
    QRadialGradient gradient(disc.center(), std::min(disc.width(), disc.height()) / 2);
    gradient.setColorAt(solidShare, color_);
    // Fades to the same colour without alpha, so the rim does not change hue.
    color_.setAlpha(0);
    gradient.setColorAt(1, color_);
    return gradient;
}

} // namespace

RayFan::RayFan(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &RayFan::lookChanged, this, &RayFan::Repaint);
}

Studio::Brush RayFan::Brush() const {
    return [disc = boundingRect(), color = color_, beams = beams_](QPainter& painter) {
        painter.setOpacity(0.6);
        painter.fillRect(disc, Fading(disc, color, 0.1));
        painter.setBrush(Fading(disc, color, 0.4));
        // Twelve beams start every 480 units, or 30 degrees, and each spans 240, or 15, leaving
        // equal gaps. With no beams the loop, and so the division, is skipped.
        for (int beam = 0; beam < beams; ++beam)
            painter.drawPie(disc, beam * kFullTurn / beams, kFullTurn / beams / 2);
    };
}

QString RayFan::Likeness() const {
    return Studio::Key("rays %x %d", color_.rgba(), beams_);
}

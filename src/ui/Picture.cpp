/*
 * Paints one sprite into the base class's shared image, optionally mirrored, and either flattened
 * to a single colour or turned grey. A change to a property raises a signal that ends in Repaint,
 * and the base then asks for Brush, Likeness and PaintedArea when the order goes out. The brush
 * copies the settings, so painting never reads the item itself.
 */
#include "ui/Picture.h"

#include "ui/Art.h"

#include <QPainter>
#include <QQmlInfo>

#include <span>

namespace {

constexpr double kDefaultSize = 128;

// Works in place on 32-bit pixels. qGray weighs the channels 11, 16 and 5 out of 32, so (200, 100,
// 40) becomes 4000 / 32 = 125; no grey exceeds the brightest channel, which keeps premultiplied
// pixels valid.
void DrainColour(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            const int grey = qGray(pixel);
            pixel = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
}

} // namespace

Picture::Picture(QQuickItem* parent) : RasterItem(parent) {
    SetSize(kDefaultSize);
    connect(this, &Picture::lookChanged, this, &Picture::Repaint);
}

void Picture::SetSprite(const QString& value) {
    if (sprite_ == value)
        return;
    sprite_ = value;
    if (!sprite_.isEmpty() && !Art::Exists(sprite_))
        qmlWarning(this) << "There is no picture " << sprite_;
    // spriteChanged is not connected to Repaint as lookChanged is, so the call is made here.
    Repaint();
    Q_EMIT spriteChanged();
}

double Picture::Aspect() const {
    return Art::Aspect(sprite_);
}

Studio::Brush Picture::Brush() const {
    return [sprite = sprite_, box = boundingRect(), fit = static_cast<Qt::AspectRatioMode>(fit_), mirrored = mirrored_,
            greyed = greyed_, silhouette = silhouette_ ? silhouetteColor_ : QColor()](QPainter& painter) {
        if (mirrored) {
            // Together these send x to width - x: in a box 128 wide, 10 lands on 118.
            painter.translate(box.width(), 0);
            painter.scale(-1, 1);
        }
        Art::Draw(painter, sprite, box, fit);
        if (silhouette.isValid()) {
            // SourceIn keeps the alpha already drawn and replaces only the colour. A silhouette
            // wins over grey.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(box, silhouette);
        } else if (greyed) {
            // Needs a painter that was opened on a QImage, since the cast is unchecked.
            DrainColour(*static_cast<QImage*>(painter.device()));
        }
    };
}

QString Picture::Likeness() const {
    // Whatever alters the brush's result must appear here, or differing pictures would share an
    // image. The silhouette's colour counts only while it is on.
    return sprite_ + Studio::Key(" %d%d%d %x", fit_, greyed_, mirrored_, silhouette_ ? silhouetteColor_.rgba() : 0);
}

QRectF Picture::PaintedArea() const {
    return sprite_.isEmpty() ? QRectF() : boundingRect();
}

/*
 * Paints an image into the window's QPainter, as a plain copy of pixels where place and size allow
 * it and as a smoothed, transformed drawing otherwise.
 */
#include "ui/BlitNode.h"

#include <QPainter>
#include <QQuickWindow>

BlitNode::BlitNode(QQuickWindow& window, QImage image, const QRectF& area)
    : window_(window), image_(std::move(image)), area_(area) {}

QSGRenderNode::RenderingFlags BlitNode::flags() const {
    // An image with an alpha channel must not claim to be opaque, since what lies beneath it shows
    // through.
    return image_.hasAlphaChannel() ? RenderingFlags(BoundedRectRendering) : BoundedRectRendering | OpaqueRendering;
}

void BlitNode::render(const RenderState* state) {
    auto& painter = *static_cast<QPainter*>(
        window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
    const QTransform toWindow = matrix()->toTransform();
    const QRectF place = toWindow.mapRect(area_);
    // An image 100 wide on a place of 99.4 exceeds it by 0.6 and is copied; on a place of 98.5 it
    // has to be scaled.
    const QSizeF excess = image_.size() - place.size();
    const bool upright = toWindow.type() <= QTransform::TxScale && toWindow.m11() > 0 && toWindow.m22() > 0;
    const bool lifeSize = std::min(excess.width(), excess.height()) > -0.01 &&
                          std::max(excess.width(), excess.height()) < 1 && window_.effectiveDevicePixelRatio() == 1;

    painter.setOpacity(inheritedOpacity());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.resetTransform();
    if (upright && lifeSize) {
        // Rounded this way, the image stays within the pixels that the renderer knows the node to touch.
        const QRect target((place.center() - QRectF(image_.rect()).center()).toPoint(), image_.size());
        painter.setClipping(false);
        for (const QRect& dirty : *state->clipRegion()) {
            // The part is in window coordinates, and shifting it by the target's corner gives the
            // same pixels within the image.
            if (const QRect part = dirty & target; !part.isEmpty())
                painter.drawImage(part.topLeft(), image_, part.translated(-target.topLeft()));
        }
        return;
    }
    // The clip region is in window coordinates, so it is set before the transform, which would
    // otherwise move it.
    painter.setClipRegion(*state->clipRegion());
    painter.setTransform(toWindow);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area_, image_);
}

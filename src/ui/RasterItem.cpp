/*
 * Carries an item from a changed property to a node in the scene graph. Repaint books one order
 * for the coming frame, OrderPainting hands the brush and its likeness to the studio just before
 * synchronizing, and updatePaintNode turns the finished image into a node. The painting and the
 * area it was ordered for are kept together, so that the image is placed where it was painted for.
 * Hidden items order nothing unless preload is set.
 */
#include "ui/RasterItem.h"

#include "engine/Display.h"
#include "engine/Run.h"
#include "engine/Stage.h"
#include "ui/BlitNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace {

constexpr double kLongestSide = 4096;

// A graphics card draws an item between pixels, where it really is. Painted a little finer, it stays crisp there.
constexpr double kOversampling = 1.4;
constexpr double kCoarseScreen = 0.7;
constexpr double kFinestArea = 1100 * 700;

bool DrawsInSoftware(const QQuickWindow& window) {
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

// At a density of 0.5 a small 300 by 200 item is raised to 0.7 and gets 210 by 140 pixels. The
// size must not be empty, since its longer side is a divisor; OrderPainting returns earlier in
// that case.
QSize PixelSize(const QSizeF& size, bool oversampled) {
    double density = Display::PixelsPerUnit();
    if (oversampled && density < kCoarseScreen && size.width() * size.height() < kFinestArea)
        density *= kOversampling;
    // Scales both sides alike, so the shape is kept: 8192 units at density 1 drop to density 0.5.
    density = std::min(density, kLongestSide / std::max(size.width(), size.height()));
    return {qCeil(size.width() * density), qCeil(size.height() * density)};
}

QSGNode* TextureNode(QQuickWindow& window, const QImage& image, const QRectF& area) {
    QSGImageNode* node = window.createImageNode();
    node->setTexture(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    // The texture is made anew for this node, so the node must delete it.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(area);
    return node;
}

} // namespace

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents);
    // The studio has to see each frame begin before any item orders from it.
    Studio::Instance();
    connect(&Run::Current().GetStage(), &QQuickItem::scaleChanged, this, &RasterItem::Repaint);
}

void RasterItem::SetPreload(bool preload) {
    preload_ = preload;
    Q_EMIT preloadChanged();
    if (isVisible())
        return;
    // A hidden item drops its painting either way; Repaint then orders a new one only if preload
    // was turned on.
    painting_ = {};
    Repaint();
}

// The order goes out just before the frame is drawn: by then the item has settled, and all of the frame's orders are
// being painted side by side before the first is waited for.
void RasterItem::Repaint() {
    // A live connection means that an order is already booked, so several changes before one frame
    // lead to a single painting.
    if (dueToOrder_ || !(isVisible() || preload_))
        return;
    // With the threaded render loop the signal comes from the render thread while the GUI thread
    // is blocked. A direct connection runs the order there and then; a queued one would come after
    // the frame had been synchronized.
    dueToOrder_ = connect(Run::Current().GetStage().window(), &QQuickWindow::beforeSynchronizing, this,
                          &RasterItem::OrderPainting, Qt::DirectConnection);
    // Asks for the frame whose signal the order waits for, and for a call to updatePaintNode in
    // it.
    update();
}

void RasterItem::OrderPainting() {
    // Each booking serves one frame. Clearing it lets the next Repaint book again.
    disconnect(std::exchange(dueToOrder_, {}));
    painting_ = {};
    // Checked again, because the item may have been hidden or left its window since Repaint.
    paintingArea_ = window() && (isVisible() || preload_) ? PaintedArea() : QRectF();
    if (paintingArea_.isEmpty())
        return;
    painting_ = Studio::Instance()->Paint({.likeness = Likeness(),
                                           .area = paintingArea_,
                                           .pixels = PixelSize(paintingArea_.size(), !DrawsInSoftware(*window())),
                                           .brush = Brush(),
                                           .early = !isVisible()});
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move keeps the image.
    if (now.size() != before.size())
        Repaint();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        Repaint();
    if (change != ItemVisibleHasChanged || !window())
        return;
    // Without preload the painting is let go on hiding and ordered afresh on showing. With preload
    // it is kept, ready for the moment the item appears.
    if (!preload_) {
        painting_ = {};
        Repaint();
    }
    update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const bool showing = isVisible() && painting_.valid();
    // Until the new image is ready the old node stays on screen, and update asks to be called
    // again next frame.
    if (showing && !Studio::Instance()->IsReadyInTime(painting_)) {
        update();
        return old;
    }
    delete old;
    if (!showing)
        return nullptr;
    if (DrawsInSoftware(*window()))
        return new BlitNode(*window(), painting_.get(), paintingArea_);
    return TextureNode(*window(), painting_.get(), paintingArea_);
}

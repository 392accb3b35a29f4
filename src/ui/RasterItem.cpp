#include "ui/RasterItem.h"

#include "engine/Display.h"
#include "engine/Run.h"
#include "engine/Stage.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

constexpr qsizetype kCacheBytes = 96 << 20;
constexpr double kLongestSide = 4096;

// In a small window an item rarely sits on whole pixels. Painted a little finer, it stays crisp wherever it lands.
constexpr double kOversampling = 1.4;
constexpr double kCoarseScreen = 0.7;
constexpr double kFinestArea = 1100 * 700;

QSize PixelSize(const QSizeF& size) {
    double density = Display::PixelsPerUnit();
    if (density < kCoarseScreen && size.width() * size.height() < kFinestArea)
        density *= kOversampling;
    density = std::min(density, kLongestSide / std::max(size.width(), size.height()));
    return {qCeil(size.width() * density), qCeil(size.height() * density)};
}

} // namespace

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(&Run::Current().GetStage(), &QQuickItem::scaleChanged, this, &RasterItem::Repaint);
}

void RasterItem::Repaint() {
    if (isVisible())
        update();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Repaint();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    if (!isVisible())
        return nullptr;
    const QRectF area = PaintedArea();
    if (area.isEmpty())
        return nullptr;

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(
        Render(area), {QQuickWindow::TextureHasAlphaChannel, QQuickWindow::TextureCanUseAtlas}));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(QRectF({}, node->texture()->textureSize()));
    node->setRect(area);
    return node;
}

QImage RasterItem::Render(const QRectF& area) const {
    static QCache<QString, QImage> cache(kCacheBytes);

    const QSize pixels = PixelSize(area.size());
    const QString key = Likeness() + QString::asprintf(" %dx%d %.0f", pixels.width(), pixels.height(), area.width());
    if (const QImage* known = cache.object(key))
        return *known;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    painter.translate(-area.topLeft());
    Paint(painter);
    painter.end();

    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

#pragma once

#include <QQuickItem>

class QPainter;

// An item that paints itself into an image as sharp as the screen it is on. It paints only while it is showing, so
// a hidden screen costs nothing, and items that look alike share one image.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit RasterItem(QQuickItem* parent = nullptr);

protected:
    // Paints in the item's own units.
    virtual void Paint(QPainter& painter) const = 0;
    // Equal for items of one size that paint the same.
    virtual QString Likeness() const = 0;
    virtual QRectF PaintedArea() const { return boundingRect(); }

    void Repaint();

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QImage Render(const QRectF& area) const;
};

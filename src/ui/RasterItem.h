#pragma once

#include "ui/Studio.h"

#include <QQuickItem>

// An item that is painted into an image as sharp as the screen it is on. It is painted only while it is showing, so
// a hidden screen costs nothing, and items that look alike share one image.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    // Painted even while hidden: for something large that is about to show.
    Q_PROPERTY(bool preload MEMBER preload_ WRITE SetPreload NOTIFY preloadChanged)

public:
    explicit RasterItem(QQuickItem* parent = nullptr);

    void SetPreload(bool preload);

Q_SIGNALS:
    void preloadChanged();

protected:
    // Paints in the item's own units.
    virtual Studio::Brush Brush() const = 0;
    // Equal for items of one size that paint the same.
    virtual QString Likeness() const = 0;
    virtual QRectF PaintedArea() const { return boundingRect(); }

    void Repaint();

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void OrderPainting();

    Studio::Painting painting_;
    QRectF paintingArea_;
    QMetaObject::Connection dueToOrder_;
    bool preload_ = false;
};

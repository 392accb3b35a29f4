#pragma once

#include <QQuickItem>

// What a player can see and reach on the screen. Points are in window coordinates.
namespace Sight {

// The showing object of that name that is drawn last; "Popup/CloseButton" looks for one inside another.
QQuickItem* Find(QQuickItem* root, const QString& path);
QPointF Centre(const QQuickItem* object);

// The item that a touch at this point would go to.
QQuickItem* ItemUnder(QQuickItem* root, QPointF point);
// The named controls that a touch at their centre would press.
QList<QQuickItem*> Controls(QQuickItem* root);
// The nearest scrolling view that hides the object's centre.
QQuickItem* ScrollerHiding(const QQuickItem* object);

// The texts showing in an object, without their markup.
QString TextIn(const QQuickItem* object);

} // namespace Sight

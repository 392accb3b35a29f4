#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// The game's pictures. A sprite is a path under data/art without its extension, such as "icons/coin".
namespace Art {

bool Exists(const QString& sprite);

// Width over height; 1 for a sprite that does not exist.
double Aspect(const QString& sprite);

// Draws the sprite centred on the box.
void Draw(QPainter& painter, const QString& sprite, const QRectF& box, Qt::AspectRatioMode fit = Qt::KeepAspectRatio);

} // namespace Art

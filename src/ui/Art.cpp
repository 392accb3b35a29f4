#include "ui/Art.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

namespace {

QString FileOf(const QString& sprite) {
    return ":/data/art/" + sprite + ".svg";
}

} // namespace

bool Art::Exists(const QString& sprite) {
    return QResource(FileOf(sprite)).isValid();
}

double Art::Aspect(const QString& sprite) {
    if (!Exists(sprite))
        return 1;
    const QSizeF size = QSvgRenderer(FileOf(sprite)).viewBoxF().size();
    return size.isEmpty() ? 1 : size.width() / size.height();
}

void Art::Draw(QPainter& painter, const QString& sprite, const QRectF& box, Qt::AspectRatioMode fit) {
    if (!Exists(sprite))
        return;
    QSvgRenderer svg(FileOf(sprite));
    QRectF target({}, svg.viewBoxF().size().scaled(box.size(), fit));
    target.moveCenter(box.center());
    svg.render(&painter, target);
}

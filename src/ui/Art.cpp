/*
 * Finds SVG pictures in the Qt resources by sprite name, measures them and paints them, reading
 * the resource anew at each call.
 */
#include "ui/Art.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

QString FileOf(const QString& sprite) {
    return ":/data/art/" + sprite + ".svg";
}

} // namespace

bool Art::Exists(const QString& sprite) {
    return QResource(FileOf(sprite)).isValid();
}

double Art::Aspect(const QString& sprite) {
    // The first tag says it, so the rest of the file is not parsed.
    QFile file(FileOf(sprite));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QXmlStreamReader svg(&file);
    svg.readNextStartElement();
    const QStringList box = svg.attributes().value("viewBox").toString().split(u' ');
    const QSizeF size(box.value(2).toDouble(), box.value(3).toDouble());
    // A viewBox of "0 0 64 32" gives 2. A missing or short one leaves a size of 0, which counts as
    // empty and gives 1.
    return size.isEmpty() ? 1 : size.width() / size.height();
}

void Art::Draw(QPainter& painter, const QString& sprite, const QRectF& box, Qt::AspectRatioMode fit) {
    if (!Exists(sprite))
        return;
    QSvgRenderer svg(FileOf(sprite));
    // With Qt::KeepAspectRatio, a 64 by 32 picture in a 100 by 100 box becomes 100 by 50.
    QRectF target({}, svg.viewBoxF().size().scaled(box.size(), fit));
    target.moveCenter(box.center());
    svg.render(&painter, target);
}

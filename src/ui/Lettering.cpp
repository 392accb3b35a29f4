/*
 * Lays out rich text through Typesetter and gives RasterItem a brush, a key and an area to paint.
 * SetText parses once into rich_, from which measuring, painting and link lookups all work.
 * Measuring waits until the item is complete and visible, and measured_ tells whether it is still
 * owed.
 */
#include "ui/Lettering.h"

Lettering::Lettering(QQuickItem* parent) : RasterItem(parent) {
    connect(this, &Lettering::shapeChanged, this, &Lettering::Measure);
    connect(this, &Lettering::lookChanged, this, &Lettering::Repaint);
    connect(this, &Lettering::outlinedChanged, this, &Lettering::Repaint);
}

void Lettering::SetText(const QString& value) {
    if (text_ == value)
        return;
    text_ = value;
    rich_ = RichText::Parse(text_);
    Measure();
    Q_EMIT textChanged();
}

QString Lettering::LinkAt(const QPointF& point) const {
    return Typesetter::Fit(rich_, Frame())->LinkAt(point);
}

Studio::Brush Lettering::Brush() const {
    // Captures values instead of `this`, so later changes to the item do not reach a brush already
    // handed out.
    return [rich = rich_, frame = Frame(), ink = Typesetter::Ink{color_, outlineColor_, outlined_}](QPainter& painter) {
        Typesetter::Fit(rich, frame)->Draw(painter, ink);
    };
}

QString Lettering::Likeness() const {
    // Names what the brush draws from, so a new property that alters the drawing belongs here too.
    return Studio::Key("text %.1f %.0fx%.0f %x %x %d%d%d%d ", fontSize_, width(), height(), color_.rgba(),
                       outlineColor_.rgba(), outlined_, wrap_, align_, rightToLeft_) +
           text_;
}

QRectF Lettering::PaintedArea() const {
    return rich_.plain.isEmpty() ? QRectF() : Typesetter::Fit(rich_, Frame())->InkedArea();
}

void Lettering::componentComplete() {
    RasterItem::componentComplete();
    Measure();
}

void Lettering::geometryChange(const QRectF& now, const QRectF& before) {
    RasterItem::geometryChange(now, before);
    // Without a width of its own the item follows the implicit width that Measure sets, and
    // measuring again for that would be circular.
    if (wrap_ && widthValid() && now.width() != before.width())
        Measure();
}

void Lettering::itemChange(ItemChange change, const ItemChangeData& data) {
    RasterItem::itemChange(change, data);
    // A tree that is being torn down also turns visible, but has left its window by then.
    if ((change == ItemVisibleHasChanged || change == ItemSceneChange) && !measured_ && window())
        Measure();
}

void Lettering::Measure() {
    measured_ = isComponentComplete() && isVisible();
    if (!measured_)
        return;
    Repaint();
    if (rich_.plain.isEmpty()) {
        setImplicitSize(0, 0);
        return;
    }

    QSizeF natural = Typesetter(rich_, fontSize_, 0).Size();
    if (maximumWidth_ > 0)
        natural.setWidth(std::min(natural.width(), maximumWidth_));
    // For a wrapped text 300 wide with a maximum of 200, the implicit width is 200 and the height
    // is that of lines broken at 200. If the item's width is set to 120, the height follows 120
    // while the implicit width stays 200.
    const double room = widthValid() ? width() : natural.width();
    if (wrap_)
        natural.setHeight(Typesetter(rich_, fontSize_, room).Size().height());
    setImplicitSize(natural.width(), natural.height());
}

Typesetter::Frame Lettering::Frame() const {
    // The alignment as a share from 0 at the start to 1 at the end; right-to-left text mirrors it,
    // so 0 becomes 1 and 0.5 stays.
    const double towardsEnd = static_cast<double>(align_) / static_cast<double>(End);
    return {size(), fontSize_, wrap_, rightToLeft_ ? 1 - towardsEnd : towardsEnd};
}

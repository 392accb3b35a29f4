#include "ui/Lettering.h"

#include "ui/Typesetter.h"

namespace {

constexpr double kSmallestFont = 16;
constexpr double kShrinkStep = 0.94;

} // namespace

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
    return Fit()->LinkAt(point);
}

void Lettering::Paint(QPainter& painter) const {
    Fit()->Draw(painter, {color_, outlineColor_, outlined_});
}

QString Lettering::Likeness() const {
    return QString::asprintf("text %.1f %.0fx%.0f %x %x %d%d%d%d ", fontSize_, width(), height(), color_.rgba(),
                             outlineColor_.rgba(), outlined_, wrap_, align_, rightToLeft_) +
           text_;
}

QRectF Lettering::PaintedArea() const {
    return rich_.plain.isEmpty() ? QRectF() : Fit()->InkedArea();
}

void Lettering::componentComplete() {
    RasterItem::componentComplete();
    Measure();
}

void Lettering::geometryChange(const QRectF& now, const QRectF& before) {
    RasterItem::geometryChange(now, before);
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
    const double room = widthValid() ? width() : natural.width();
    if (wrap_)
        natural.setHeight(Typesetter(rich_, fontSize_, room).Size().height());
    setImplicitSize(natural.width(), natural.height());
}

std::unique_ptr<Typesetter> Lettering::Fit() const {
    const auto fits = [this](const QSizeF& set) { return set.width() <= width() + 1 && set.height() <= height() + 1; };
    std::unique_ptr<Typesetter> setter;
    for (double size = fontSize_; !setter || (!fits(setter->Size()) && size >= kSmallestFont); size *= kShrinkStep)
        setter = std::make_unique<Typesetter>(rich_, size, wrap_ ? width() : 0);

    const double towardsEnd = static_cast<double>(align_) / static_cast<double>(End);
    setter->PlaceIn(boundingRect().size(), rightToLeft_ ? 1 - towardsEnd : towardsEnd);
    return setter;
}

/*
 * Lays a text out once at a fixed large size and draws it as scaled outlines. The constructor
 * breaks the lines and measures them, PlaceIn then gives them their positions in a box, and
 * drawing, inked area and link lookup all rest on those positions, so PlaceIn has to come first.
 * Fit does both steps, trying smaller sizes until the text fits. Lengths inside the layout are in
 * units of the set size; multiplying by scale_ turns them into the units callers use.
 */
#include "ui/Typesetter.h"

#include "ui/Art.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

namespace {

// All as shares of the font size.
constexpr double kLineHeight = 1.25;
constexpr double kArabicLineHeight = 1.5;
constexpr double kBaselineBelowMiddle = 0.34;
constexpr double kPictureSize = 1.3;
constexpr double kCaptionSize = 0.8;
constexpr double kBadgeGrowth = 0.2;
constexpr double kOutlineWidth = 0.25;
constexpr double kOutlineDrop = 0.05;
constexpr double kExtraWeight = 0.035;
constexpr double kOverhang = 0.45;

constexpr double kEndlessLine = 100000;
constexpr double kSmallestFont = 16;
constexpr double kShrinkStep = 0.94;

// Text is set at one size and scaled to the size asked for. Unhinted letters keep their shapes and widths at any scale,
// and a font loaded for a size of its own costs a frame's work the first time each thread meets that size.
constexpr double kSetSize = 128;

// Each thread builds its own font at its first call and keeps it.
const QFont& GameFont() {
    thread_local const QFont font = [] {
        QFont font(QStringList{"Quicksand", "Noto Kufi Arabic"});
        font.setBold(true);
        font.setPixelSize(int(kSetSize));
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }();
    return font;
}

QPen RoundPen(const QColor& color, double width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// Widens each picture's mark to the size of the picture.
QList<QTextLayout::FormatRange> RoomForPictures(const RichText& text, const QFont& font) {
    QList<QTextLayout::FormatRange> formats;
    for (const RichText::Span& span : text.spans) {
        if (span.sprite.isEmpty())
            continue;
        QTextCharFormat format;
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        // Letter spacing is added to the mark's own advance, so the two together come to 1.3 times
        // the set size: 166.4 units at 128, which is 41.6 when scaled to a font size of 32.
        format.setFontLetterSpacing(font.pixelSize() * kPictureSize -
                                    QFontMetricsF(font).horizontalAdvance(RichText::kPictureMark));
        formats.append({span.start, span.length, format});
    }
    return formats;
}

} // namespace

// The first size is set in any case, then each next one is 0.94 of the last while the text is too
// large and the size is at least 16. From 20 it tries 18.8, 17.67 and 16.61, and stops there, as
// 15.61 is too small. The result may therefore still be larger than the frame.
std::unique_ptr<Typesetter> Typesetter::Fit(const RichText& text, const Frame& frame) {
    const auto fits = [&](const QSizeF& set) {
        // Size is rounded up to whole units, so one unit of excess is let through; otherwise a
        // text 99.2 wide would fail in a frame of 99.5.
        return set.width() <= frame.size.width() + 1 && set.height() <= frame.size.height() + 1;
    };
    std::unique_ptr<Typesetter> setter;
    for (double size = frame.fontSize; !setter || (!fits(setter->Size()) && size >= kSmallestFont); size *= kShrinkStep)
        setter = std::make_unique<Typesetter>(text, size, frame.wrap ? frame.size.width() : 0);
    setter->PlaceIn(frame.size, frame.alignment);
    return setter;
}

// Keeps a reference to the text, which must outlive this object. The scale is worked out from a
// font size of at least 1, since widths and positions are divided by it.
Typesetter::Typesetter(const RichText& text, double fontSize, double wrapWidth)
    : text_(text), fontSize_(fontSize), scale_(std::max(1.0, fontSize) / kSetSize), layout_(text.plain, GameFont()) {
    const bool arabic = RichText::HasArabic(text_.plain);
    // AlignAbsolute keeps right-to-left lines at the left as well. Otherwise they would be set
    // against the far end of the line width, which is huge for text that does not wrap, and
    // PlaceIn's offsets would no longer hold.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    layout_.setFormats(RoomForPictures(text_, layout_.font()));
    layout_.setCacheEnabled(true);

    double widest = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        // A text that does not wrap keeps to one line at every size: both widths are of the size asked for.
        line.setLineWidth((wrapWidth > 0 ? wrapWidth : kEndlessLine) / scale_);
        widest = std::max(widest, line.naturalTextWidth() * scale_);
    }
    layout_.endLayout();

    // A single Arabic line keeps the common height; the taller one applies from two lines on, for
    // all lines of the text.
    lineHeight_ = fontSize_ * (arabic && layout_.lineCount() > 1 ? kArabicLineHeight : kLineHeight);
    size_ = QSizeF(std::ceil(widest), std::ceil(lineHeight_ * layout_.lineCount()));
}

void Typesetter::PlaceIn(const QSizeF& box, double alignment) {
    // Has to be set before the loop, because LineMiddle reads the block's top.
    block_ = QRectF({(box.width() - size_.width()) * alignment, (box.height() - size_.height()) / 2}, size_);
    for (int index = 0; index < layout_.lineCount(); ++index) {
        QTextLine line = layout_.lineAt(index);
        line.setPosition({(box.width() - line.naturalTextWidth() * scale_) * alignment / scale_,
                          (LineMiddle(index) + fontSize_ * kBaselineBelowMiddle) / scale_ - line.ascent()});
    }
}

QRectF Typesetter::InkedArea() const {
    const double overhang = fontSize_ * kOverhang;
    return block_.adjusted(-overhang, -overhang, overhang, overhang);
}

void Typesetter::Draw(QPainter& painter, const Ink& ink) const {
    // Every outline goes down before any letter, or it would cut into the neighbouring span.
    QList<std::pair<QPainterPath, QColor>> words;
    for (const RichText::Span& span : text_.spans) {
        if (!span.sprite.isEmpty())
            continue;
        const QPainterPath shape = ShapeOf(span);
        if (ink.outlined || span.outlined) {
            // The stroke is centred on the letter's edge, and the fill later covers its inner
            // half: at font size 40 the pen is 10 wide and 5 show outside. The second stroke, 2
            // lower, makes the outline heavier below.
            const QPen pen = RoundPen(ink.outlineColor, fontSize_ * kOutlineWidth);
            painter.strokePath(shape, pen);
            painter.strokePath(shape.translated(0, fontSize_ * kOutlineDrop), pen);
        }
        words.append({shape, span.color.isValid() ? span.color : ink.color});
    }
    for (const auto& [shape, color] : words) {
        painter.fillPath(shape, color);
        // Left-to-right text is thickened by a thin stroke in its own colour; right-to-left text
        // is only filled.
        if (layout_.textOption().textDirection() == Qt::LeftToRight)
            painter.strokePath(shape, RoundPen(color, fontSize_ * kExtraWeight));
    }
    for (const RichText::Span& span : text_.spans) {
        if (!span.sprite.isEmpty())
            DrawPicture(painter, span, ink);
    }
}

// The point is in the coordinates of the box given to PlaceIn. A link can be hit over the full
// height of its line, not just on its letters.
QString Typesetter::LinkAt(const QPointF& point) const {
    for (const RichText::Span& span : text_.spans) {
        if (span.link.isEmpty())
            continue;
        for (const QRectF& box : BoxesOf(span)) {
            if (box.contains(point))
                return span.link;
        }
    }
    return {};
}

// Gives one box for each line the span reaches into. A span over characters 5 to 12 meets a line
// that starts at 8 in the range 8 to 12. The glyphs decide left and width only; top and height
// come from the line, so boxes on a line match.
QList<QRectF> Typesetter::BoxesOf(const RichText::Span& span) const {
    QList<QRectF> boxes;
    for (int index = 0; index < layout_.lineCount(); ++index) {
        const QTextLine line = layout_.lineAt(index);
        const int first = std::max(span.start, line.textStart());
        const int end = std::min(span.start + span.length, line.textStart() + line.textLength());
        if (first >= end)
            continue;
        QRectF box;
        for (const QGlyphRun& run : line.glyphRuns(first, end - first))
            box |= run.boundingRect();
        boxes.append({box.left() * scale_, LineMiddle(index) - lineHeight_ / 2, box.width() * scale_, lineHeight_});
    }
    return boxes;
}

QPainterPath Typesetter::ShapeOf(const RichText::Span& span) const {
    QPainterPath shape;
    // Overlapping outlines stay filled; the default odd-even rule would leave holes where they
    // cross.
    shape.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout_.glyphRuns(span.start, span.length)) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            shape.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    shape = QTransform::fromScale(scale_, scale_).map(shape);
    // The underline is part of the shape, so it takes the span's outline and colour along with the
    // letters.
    if (!span.link.isEmpty()) {
        for (const QRectF& box : BoxesOf(span))
            shape.addRect(box.left(), box.center().y() + fontSize_ * 0.5, box.width(), fontSize_ * 0.06);
    }
    return shape;
}

void Typesetter::DrawPicture(QPainter& painter, const RichText::Span& span, const Ink& ink) const {
    QRectF frame(0, 0, fontSize_ * kPictureSize, fontSize_ * kPictureSize);
    frame.moveCenter(BoxesOf(span).value(0).center());
    // A picture with a caption grows mostly upwards. At font size 40 its side is 52 and the growth
    // 8: 8 to each side, 12 above and 4 below, which makes a square of 68.
    const double growth = span.caption.isEmpty() ? 0 : fontSize_ * kBadgeGrowth;
    Art::Draw(painter, span.sprite, frame.adjusted(-growth, -growth * 1.5, growth, growth / 2));
    if (span.caption.isEmpty())
        return;

    const RichText caption = RichText::Parse(span.caption);
    Typesetter lettering(caption, fontSize_ * kCaptionSize, 0);
    lettering.PlaceIn(frame.size(), 0.5);
    // The caption is placed in a box that begins at the origin, so the painter is moved to the
    // picture and back again; without the way back, later pictures would be shifted.
    painter.translate(frame.topLeft());
    lettering.Draw(painter, {Qt::white, ink.outlineColor, true});
    painter.translate(-frame.topLeft());
}

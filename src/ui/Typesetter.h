#pragma once

#include "ui/RichText.h"

#include <QTextLayout>

#include <memory>

class QPainter;

// Sets a rich text in lines at one font size and draws it in the game's lettering. Lines are equally tall whatever
// script or pictures they hold, so a screen keeps its layout in every language.
class Typesetter {
public:
    struct Ink {
        QColor color;
        QColor outlineColor;
        bool outlined = false;
    };

    struct Frame {
        QSizeF size;
        double fontSize = 0;
        bool wrap = false;
        double alignment = 0;
    };

    // The text placed in the frame, as large as it fits there.
    static std::unique_ptr<Typesetter> Fit(const RichText& text, const Frame& frame);

    // Lines break at `wrapWidth`; with 0, only where the text says so.
    Typesetter(const RichText& text, double fontSize, double wrapWidth);

    QSizeF Size() const { return size_; }

    // Centres the block in the box's height; `alignment` runs from 0 (left) to 1 (right).
    void PlaceIn(const QSizeF& box, double alignment);
    // Everything Draw touches, outline included.
    QRectF InkedArea() const;
    void Draw(QPainter& painter, const Ink& ink) const;
    QString LinkAt(const QPointF& point) const;

private:
    QList<QRectF> BoxesOf(const RichText::Span& span) const;
    QPainterPath ShapeOf(const RichText::Span& span) const;
    void DrawPicture(QPainter& painter, const RichText::Span& span, const Ink& ink) const;
    // In the units of the size asked for, as are the block and the boxes. The layout's lines are in those of the size
    // set.
    double LineMiddle(int line) const { return block_.top() + (line + 0.5) * lineHeight_; }

    const RichText& text_;
    double fontSize_;
    // From the size the lines are set at to the size asked for.
    double scale_;
    double lineHeight_;
    QTextLayout layout_;
    QSizeF size_;
    QRectF block_;
};

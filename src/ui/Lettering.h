#pragma once

#include "ui/RasterItem.h"
#include "ui/RichText.h"
#include "ui/Typesetter.h"

// Rich text that shrinks to fit whatever width or height it is given. It is measured only while it is showing.
// Screens use it through Label.
class Lettering : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString plainText READ PlainText NOTIFY textChanged)
    Q_PROPERTY(double size MEMBER fontSize_ NOTIFY shapeChanged)
    Q_PROPERTY(bool wrap MEMBER wrap_ NOTIFY shapeChanged)
    Q_PROPERTY(double maximumWidth MEMBER maximumWidth_ NOTIFY shapeChanged)
    Q_PROPERTY(Align align MEMBER align_ NOTIFY lookChanged)
    Q_PROPERTY(bool rightToLeft MEMBER rightToLeft_ NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor_ NOTIFY lookChanged)
    Q_PROPERTY(bool outlined MEMBER outlined_ NOTIFY outlinedChanged)

public:
    // Start is the side on which the language begins its lines.
    enum Align { Start, Middle, End };
    Q_ENUM(Align)

    explicit Lettering(QQuickItem* parent = nullptr);

    QString Text() const { return text_; }
    void SetText(const QString& value);
    QString PlainText() const { return rich_.Words(); }

    // Where its letters are, in its own units; empty without any.
    QRectF InkedArea() const { return PaintedArea(); }

    // The id of the link under a point of this item; empty when there is none.
    Q_INVOKABLE QString LinkAt(const QPointF& point) const;

Q_SIGNALS:
    void textChanged();
    void shapeChanged();
    void lookChanged();
    void outlinedChanged();

protected:
    Studio::Brush Brush() const override;
    QString Likeness() const override;
    QRectF PaintedArea() const override;

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Measure();
    Typesetter::Frame Frame() const;

    QString text_;
    RichText rich_;
    double fontSize_ = 40;
    bool wrap_ = false;
    double maximumWidth_ = 0;
    Align align_ = Middle;
    bool rightToLeft_ = false;
    QColor color_;
    QColor outlineColor_;
    bool outlined_ = false;
    bool measured_ = false;
};

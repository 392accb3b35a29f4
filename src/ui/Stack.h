#pragma once

#include <QPointer>
#include <QQuickItem>

// Lays its showing children one after another, each centred across the other axis: downwards, or sideways as a
// MirrorRow. Given a size of its own, it lets the `stretch` child take the room that the others leave.
class Stack : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double spacing MEMBER spacing_ NOTIFY arrangementChanged)
    Q_PROPERTY(bool horizontal MEMBER horizontal_ NOTIFY arrangementChanged)
    Q_PROPERTY(bool mirrored MEMBER mirrored_ NOTIFY arrangementChanged)
    Q_PROPERTY(QQuickItem* stretch READ Stretch WRITE SetStretch NOTIFY arrangementChanged)
    Q_PROPERTY(QQmlListProperty<QObject> guests READ Guests CONSTANT)

public:
    explicit Stack(QQuickItem* parent = nullptr);
    ~Stack() override;

    QQuickItem* Stretch() const { return stretch_; }
    void SetStretch(QQuickItem* child);

    // For a frame that hands its children on to a stack inside it: items move in here, while behaviours stay with
    // the object they were declared in.
    QQmlListProperty<QObject> Guests();

    // Arranges now rather than before the next frame.
    Q_INVOKABLE void Arrange();

Q_SIGNALS:
    void arrangementChanged();

protected:
    void updatePolish() override { Arrange(); }
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Invalidate();
    double Along(const QQuickItem* item) const { return horizontal_ ? item->width() : item->height(); }
    double Across(const QQuickItem* item) const { return horizontal_ ? item->height() : item->width(); }

    double spacing_ = 24;
    bool horizontal_ = false;
    bool mirrored_ = false;
    QPointer<QQuickItem> stretch_;
};

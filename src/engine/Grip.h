#pragma once

#include <QQuickItem>

// Follows a finger from its press to its release, in its own coordinates. A MouseArea would let go of the second of two
// quick touches on one spot, and so of a drag that comes straight after a tap.
class Grip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Grip(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void pressed(QPointF point);
    void moved(QPointF point);
    // Each press ends in one of these.
    void released(QPointF point);
    void canceled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override { mouseUngrabEvent(); }

private:
    bool held_ = false;
};

#pragma once

#include "engine/Behaviour.h"

// A line of text at a point. No screen uses it.
class Tooltip : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tooltipHolder MEMBER tooltipHolder_)
    Q_PROPERTY(QString tooltipText MEMBER tooltipText_ NOTIFY changed)

public:
    Q_INVOKABLE void SetTooltip(const QString& text, QPointF position) {
        tooltipHolder_->setPosition(position);
        Publish(tooltipText_, text);
    }

private:
    QQuickItem* tooltipHolder_ = nullptr;
    QString tooltipText_;
};

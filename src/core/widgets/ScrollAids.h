#pragma once

#include "engine/Behaviour.h"
#include "ui/ScrollBar.h"

// Sits on a hint that there is more below, and hides it while the list is at its bottom.
class BottomGradientPanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollBar* scrollbar MEMBER scrollbar)

public:
    static constexpr double SCROLL_END_VALUE = 0.03;

    ScrollBar* scrollbar = nullptr;

protected:
    void Start() override;
};

// Sends a list to its top once its popup has had time to open.
class SetScrollbar : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollBar* scrollbar MEMBER scrollbar)

public:
    Q_INVOKABLE void OnOpen();

    ScrollBar* scrollbar = nullptr;
};

// An area of a list in which a drag does not scroll it.
class ScrollElement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScrollElement(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

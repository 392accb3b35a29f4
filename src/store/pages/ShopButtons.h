#pragma once

#include "engine/Behaviour.h"

class ScrollBar;

// Makes its button open the store's emerald page.
class InitEmeraldsShopListener : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

// Makes its button open the page that sells bricks.
class InitStandardShopListener : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

// Swaps one page and its highlight for another, and rewinds the new page.
class SwitchPremiumShopTab : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/ScrollBar.h")
    Q_PROPERTY(QQuickItem* tabToClose MEMBER tabToClose REQUIRED)
    Q_PROPERTY(QQuickItem* tabToOpen MEMBER tabToOpen REQUIRED)
    Q_PROPERTY(QQuickItem* highlightClose MEMBER highlightClose REQUIRED)
    Q_PROPERTY(QQuickItem* highlightOpen MEMBER highlightOpen REQUIRED)
    Q_PROPERTY(ScrollBar* scrollbar MEMBER scrollbar REQUIRED)

public:
    Q_INVOKABLE void SwitchTab();

    QQuickItem* tabToClose = nullptr;
    QQuickItem* tabToOpen = nullptr;
    QQuickItem* highlightClose = nullptr;
    QQuickItem* highlightOpen = nullptr;
    ScrollBar* scrollbar = nullptr;
};

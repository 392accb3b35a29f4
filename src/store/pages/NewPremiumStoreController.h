#pragma once

#include "engine/Behaviour.h"
#include "store/pages/PageLayout.h"

class NewIAPInitializer;
class PremiumStoreItem;
class ScrollBar;

enum class StoreTabs { EQUIPMENT, MATERAILS, EMERALDS };

// The store's popup: fills its three pages with cells, opens on one of them, and can scroll to a product and press
// its buy button for an offer.
class NewPremiumStoreController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/ScrollBar.h")
    // For each page, the stack that its cells go into, and the bar that scrolls it.
    Q_PROPERTY(QQmlListProperty<QQuickItem> tabsContent READ TabsContent)
    Q_PROPERTY(QQmlListProperty<ScrollBar> scrollbars READ Scrollbars)
    Q_PROPERTY(int page MEMBER page_ NOTIFY changed)
    Q_PROPERTY(int colorScheme READ ColorScheme CONSTANT)
    Q_PROPERTY(bool scrolling MEMBER _scrollingInProgress NOTIFY changed)

public:
    static int PageOf(ShopTab tab);
    // 0 green, 1 purple, 2 yellow.
    static int ColorScheme();

    void Initialize(NewIAPInitializer* store) { _iapInitializer = store; }
    void RefreshUI();
    // Redraws the prices that are in money.
    void UpdateItems();

    void OpenStore(int page, const QString& item, bool scrollTo, bool openBuy);
    Q_INVOKABLE void SwitchTab(int page) { Publish(page_, page); }
    void Close();
    bool ScrollingInProgress() const { return _scrollingInProgress; }

protected:
    void OnDisable() override { SetScrollingInProgress(false); }

private:
    QQmlListProperty<QQuickItem> TabsContent() { return {this, &tabsContent}; }
    QQmlListProperty<ScrollBar> Scrollbars() { return {this, &scrollbars}; }

    void AddLine(const PageLayout::Line& line, QQuickItem* container);
    PremiumStoreItem* FindCell(const QString& id) const;
    Routine ScrollToItem(int page, QString item, bool openBuy);
    double ScrollTarget(const PremiumStoreItem& cell, int page) const;
    void SetScrollingInProgress(bool scrolling);

    QList<QQuickItem*> tabsContent;
    QList<ScrollBar*> scrollbars;
    QList<PremiumStoreItem*> items;
    NewIAPInitializer* _iapInitializer = nullptr;
    int page_ = 0;
    bool _scrollingInProgress = false;
};

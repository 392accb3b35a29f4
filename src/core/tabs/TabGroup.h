#pragma once

#include "engine/Behaviour.h"
#include "ui/ScrollBar.h"

#include <QQmlListProperty>

class TabGroup;

// Makes a button one tab of the TabGroup above it. While it is switched off it ignores presses, though code can still
// select it.
class TabButton : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrollBar* scrollbar MEMBER scrollbar)
    Q_PROPERTY(bool alert MEMBER alert NOTIFY changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY changed)

public:
    // Shows the tab's page from its top.
    Q_INVOKABLE void OnPointerClick();
    // Its list returns to where it was left.
    void Select();
    void Deselect();

    TabGroup* Group() const;
    // Its place in the strip.
    int Index() const;
    bool IsSelected() const { return selected_; }
    void SetAlert(bool on) { Publish(alert, on); }

    ScrollBar* scrollbar = nullptr;
    bool alert = false;
    double scrollPos = 1;
    Event<> onTabSelected;
    Event<> onTabDeselected;

Q_SIGNALS:
    // Comes before the selection, for a page that fills itself only when pressed for.
    void tabPressed(int index);
    void tabSelected();
    void tabDeselected();

private:
    bool selected_ = false;
};

// A strip of tabs, of which one is selected and has its page of `objectsToSwap` showing. If nobody has chosen by its
// first frame, the first tab is selected.
class TabGroup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> objectsToSwap READ ObjectsToSwap)
    Q_PROPERTY(int selectedIndex READ SelectedIndex NOTIFY changed)
    Q_PROPERTY(int topPadding MEMBER topPadding_ NOTIFY changed)

public:
    Q_INVOKABLE void OnTabSelected(int index);
    void OnTabSelected(TabButton* tabButton);

    QList<TabButton*> TabButtons() const;
    // -1 for none.
    int SelectedIndex() const { return selectedTab ? selectedTab->Index() : -1; }
    QQmlListProperty<QQuickItem> ObjectsToSwap() { return {this, &objectsToSwap}; }

    QList<QQuickItem*> objectsToSwap;
    QPointer<TabButton> selectedTab;

protected:
    void Start() override;

private:
    int topPadding_ = 0;
};

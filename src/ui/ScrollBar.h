#pragma once

#include <QPointer>
#include <QQuickItem>

// The bar of a vertical list, and the handle by which rules steer that list. Code can scroll a list that the player
// cannot.
class ScrollBar : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ View WRITE SetView NOTIFY viewChanged)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)

public:
    using QQuickItem::QQuickItem;

    // The Flickable that is scrolled.
    QQuickItem* View() const { return view_; }
    void SetView(QQuickItem* flickable);

    // 1 at the top of the list, 0 at its bottom. A list that fits is at its top.
    double Value() const;
    void SetValue(double value);

    // Whether the player can drag the bar.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);

    // Whether the player can drag the list itself.
    bool Scrolling() const;
    void SetScrolling(bool on);

    // Scrolls an item inside the list as near to the middle of the view as it can come.
    Q_INVOKABLE void Reveal(QQuickItem* item);

Q_SIGNALS:
    void viewChanged();
    void valueChanged();
    void interactableChanged();

private:
    double ViewNumber(const char* property) const;
    double Range() const;
    double Offset() const;
    void ScrollTo(double offset);

    QPointer<QQuickItem> view_;
    bool interactable_ = true;
};

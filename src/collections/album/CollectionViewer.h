#pragma once

#include "collections/album/CollectionTypes.h"
#include "engine/Behaviour.h"
#include "ui/ScrollBar.h"

class CollectionItem;

// One tab of the album: its cells in sections, its progress and its dot. The cells are filled when the tab first shows,
// unless they were prepared before, and each showing scrolls to the first gift.
class CollectionViewer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(ScrollBar* scrollRect MEMBER scrollRect)
    // Each has a `heading`, which may be empty, and its `cells`.
    Q_PROPERTY(QVariantList sections MEMBER sections_ NOTIFY populated)
    Q_PROPERTY(int found MEMBER found_ NOTIFY populated)
    Q_PROPERTY(int total READ Total NOTIFY populated)
    Q_PROPERTY(bool alert MEMBER alert NOTIFY changed)

public:
    CollectionsType Type() const { return type_; }
    const QList<CollectionItem*>& Cells() const { return _collectionItems; }
    void SetAlert(bool on) { Publish(alert, on); }
    // Fills the cells ahead of the first showing, so that the tab then only has to show them.
    void Prepare();

    ScrollBar* scrollRect = nullptr;

Q_SIGNALS:
    void populated();

protected:
    explicit CollectionViewer(CollectionsType type) : type_(type) {}

    // Makes the cells, and hands them to `AddSection`.
    virtual void Populate() = 0;
    // The tab is laid out and has scrolled.
    virtual void OnRendered() {}
    void AddSection(const QString& headingKey, const QList<CollectionItem*>& cells);
    int Total() const { return static_cast<int>(_collectionItems.size()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void PopulateView();
    void UpdateAlert();
    Routine ScrollToUncollected();

    CollectionsType type_;
    QList<CollectionItem*> _collectionItems;
    QVariantList sections_;
    int found_ = 0;
    bool alert = false;
};

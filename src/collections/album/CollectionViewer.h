#pragma once

#include "collections/album/CollectionTypes.h"
#include "engine/Behaviour.h"
#include "engine/Rows.h"
#include "ui/ScrollBar.h"

class CollectionItem;

// One tab of the album: its cells in sections, its progress and its dot. The cells are filled when the tab first shows,
// unless they were prepared before, and each showing scrolls to the first gift. The page makes a cell once it is dealt:
// those where the view opens at once, the others a few a frame, so that a long tab does not make its frame late.
class CollectionViewer : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(ScrollBar* scrollRect MEMBER scrollRect)
    // Each has a `heading`, which may be empty, and the `count` of its cells.
    Q_PROPERTY(QVariantList sections MEMBER sections_ NOTIFY populated)
    // The cells dealt so far, those where the view opens first: each row has its `entry`, its `section` and its `index`
    // there.
    Q_PROPERTY(Rows* dealt READ Dealt CONSTANT)
    Q_PROPERTY(int columns READ Columns CONSTANT)
    Q_PROPERTY(int found MEMBER found_ NOTIFY populated)
    Q_PROPERTY(int total READ Total NOTIFY populated)
    Q_PROPERTY(bool alert MEMBER alert NOTIFY changed)

public:
    CollectionsType Type() const { return type_; }
    const QList<CollectionItem*>& Cells() const { return _collectionItems; }
    Rows* Dealt() { return &dealt_; }
    static int Columns() { return kColumns; }
    void SetAlert(bool on) { Publish(alert, on); }
    // Fills the cells ahead of the first showing and deals a frame's helping of them, so that the tab then only has to
    // show them. True once all are dealt.
    bool Prepare();
    // The next showing comes with the album's sheet, which has only begun to fade in: its first cells wait for the
    // frame after, so that the frame that makes the album does not make them too.
    void ShowAfterTheSheet() { afterTheSheet_ = true; }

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
    static constexpr int kColumns = 4;
    // A view shows about eight rows, and opens with the first gift in its middle.
    static constexpr int kRowsAboveGift = 4;
    // The gift, and the rows from where the view opens that the page's dealer shows faces for in its first frame.
    static constexpr int kFirstHelping = 1 + 2 * kColumns;
    // As many rows as the dealer's faces go down in a frame, while the sheet fades in.
    static constexpr int kDealtAFrame = 2 * kColumns;
    // A hidden tab's cells make no faces, and are filled once the sheet has risen.
    static constexpr int kPreparedAFrame = 4 * kColumns;

    void PopulateView();
    void Deal(qsizetype count);
    Routine DealTheRest();
    Routine OpenAfterTheSheet();
    bool IsDealt() const { return dealt_.rowCount() == places_.size(); }
    void UpdateAlert();
    Routine ScrollToUncollected();
    void RevealFirstGift();
    Routine AwaitDealt();

    CollectionsType type_;
    QList<CollectionItem*> _collectionItems;
    QVariantList sections_;
    // Every cell's row of `dealt`, in the order of the cells, and the order in which they are dealt.
    QList<QVariantMap> places_;
    QList<qsizetype> dealing_;
    Rows dealt_;
    int found_ = 0;
    bool afterTheSheet_ = false;
    bool alert = false;
};

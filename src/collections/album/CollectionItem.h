#pragma once

#include "collections/album/CollectionTypes.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Routine.h"

class CollectionViewer;
struct ItemSO;

// One cell of the album. A tap gives a hint while its entry is hidden, takes the gift once it is found, and shows it
// large afterwards. It belongs to its tab's viewer, on which its waits run.
class CollectionItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a CollectionViewer")
    Q_PROPERTY(Button* view MEMBER view)
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString itemImage MEMBER itemImage CONSTANT)
    Q_PROPERTY(bool useSilhouette MEMBER _useSilhouette CONSTANT)
    Q_PROPERTY(bool unavailable READ IsUnavailable NOTIFY changed)
    Q_PROPERTY(bool collected READ IsCollected NOTIFY changed)
    Q_PROPERTY(double rewardAlpha MEMBER rewardAlpha_ NOTIFY changed)
    Q_PROPERTY(QString hintText MEMBER hintText NOTIFY changed)

public:
    static constexpr auto PREVIEW_POPUP_NAME = "CollectionItemPreview";

    // `name` is the id of the stored entry, and `titleKey` names it in the preview.
    CollectionItem(CollectionViewer& viewer, int id, QString name, Sprite picture, QString titleKey);

    int Id() const { return _id; }
    QString Name() const { return _name; }
    CollectionStatus Status() const { return _status; }

    Q_INVOKABLE void OnClick();
    // A new entry counts as seen once its cell has been on the screen.
    void StartVisibilityCheck();
    // The tab is being hidden, which ends every wait.
    void OnDisable();

    // The cell on the screen.
    Button* view = nullptr;

    // A gift has been taken and has faded away.
    static inline Event<CollectionsType, int, const QString&, CollectionStatus> OnStatusChanged;

Q_SIGNALS:
    void changed();
    void rewarded(const QString& sprite, const QString& amount);

protected:
    virtual QString HintKey() const;
    virtual void ShowPreview() const;

    Sprite itemImage;
    bool _useSilhouette = false;

private:
    bool IsUnavailable() const { return _status == CollectionStatus::Unavailable; }
    bool IsCollected() const { return _status == CollectionStatus::Collected; }
    void ShowHint();
    void HideHint();
    void TakeReward();
    void FadeReward(double part);
    void Reveal();
    bool IsNew() const;
    Routine CheckVisibility();
    void OnBecameVisible();

    CollectionViewer& viewer_;
    CollectionsType collectionsType;
    int _id;
    QString _name;
    QString titleKey_;
    CollectionStatus _status;
    QString hintText;
    RoutineHandle hideHint_;
    double rewardAlpha_;
    bool fading_ = false;
};

// An item's cell, which shows its outline before it is found.
class ItemCollectionItem : public CollectionItem {
public:
    ItemCollectionItem(CollectionViewer& viewer, int id, const ItemSO& item, ItemCategory category);

private:
    QString HintKey() const override;

    ItemCategory itemCategory;
};

// A card's cell. The id of a block's card is the block's level.
class StickerCollectionItem : public CollectionItem {
public:
    StickerCollectionItem(CollectionViewer& viewer, int id, QString name, Sprite card, StickerCategory category);

private:
    QString HintKey() const override;
    void ShowPreview() const override;

    StickerCategory stickerCategory;
};

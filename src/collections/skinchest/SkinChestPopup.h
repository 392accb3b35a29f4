#pragma once

#include "collections/skins/SkinPresenter.h"

// What the skin chest's popup offers: every skin that the chest can hold, at the store's price.
class SkinChestPopup : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(SkinChestSale)
    Q_PROPERTY(QVariantList skinIds READ SkinIds CONSTANT)
    Q_PROPERTY(QString priceText READ PriceText CONSTANT)

public:
    Q_INVOKABLE void OnBuyClick();

private:
    static QVariantList SkinIds();
    static QString PriceText();
};

// One of those skins, with its chance while it is not owned.
class SkinPreviewItem : public SkinPresenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int chance READ Chance NOTIFY changed)
    Q_PROPERTY(QString buttonText READ ButtonText NOTIFY changed)
    // Not owned yet, and the chest may give it next.
    Q_PROPERTY(bool inReach READ InReach NOTIFY changed)

public:
    Q_INVOKABLE void OnInfoClick();

private:
    QString Image() const override;
    int Chance() const;
    bool InReach() const { return !IsOwned() && Chance() > 0; }
    QString ButtonText() const;
};

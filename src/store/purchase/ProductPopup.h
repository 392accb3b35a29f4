#pragma once

#include "engine/Behaviour.h"
#include "engine/Popups.h"
#include "store/catalogue/PremiumStorePreset.h"

// The base of every popup that presents something to buy or to take. It publishes the labels they have in common; one
// that a popup leaves empty is not shown.
class ProductPopup : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(QString amount MEMBER amount_ NOTIFY changed)
    Q_PROPERTY(QString price MEMBER price_ NOTIFY changed)
    Q_PROPERTY(QString oldPrice MEMBER oldPrice_ NOTIFY changed)
    Q_PROPERTY(QString discount MEMBER discount_ NOTIFY changed)
    // The product's items, each with its `icon` and `count`.
    Q_PROPERTY(QVariantList contents MEMBER contents_ NOTIFY changed)
    // False for a moment after showing, so that a finger still tapping the field cannot dismiss it unseen.
    Q_PROPERTY(bool armed MEMBER armed_ NOTIFY changed)

public:
    // The behaviour on the popup of this name, not yet shown; none if there is no such popup.
    template <class T> static T* Fetch(const QString& name) {
        Popup* popup = Popups::Get(name);
        return popup ? popup->Find<T>() : nullptr;
    }

    Popup* Window() const { return Scene::FindAbove<Popup>(Object()); }
    Q_INVOKABLE void Hide() { Window()->Hide(); }

protected:
    static constexpr double kArmingTime = 0.5;

    void OnEnable() override;
    void OnDisable() override;
    // A product was bought while the popup is open.
    virtual void OnPurchased(const QString& /*id*/) {}

    // Title, icon and contents; for the offer of bricks also their amount.
    void Present(const PremiumStorePreset& preset);
    // The same for a discounted variant, with both its prices.
    void PresentSale(const PremiumStorePreset& variant);
    void Describe(const PremiumStorePreset& preset);
    void ShowAndArmAfter(double seconds);

    QString title_;
    QString description_;
    Sprite icon_;
    QString amount_;
    QString price_;
    QString oldPrice_;
    QString discount_;

private:
    QVariantList contents_;
    bool armed_ = true;
};

#pragma once

#include "engine/Behaviour.h"
#include "store/catalogue/PremiumStorePreset.h"

struct SalePreset;
struct SuperSalePreset;

// A cell of the store. It follows the sales of its product, and before a purchase makes sure that the chest can take
// the goods. It starts switched off, until it has been given a product.
class PremiumStoreItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productId MEMBER productId_ NOTIFY changed)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(QString price MEMBER price_ NOTIFY changed)
    Q_PROPERTY(bool paidInEmeralds MEMBER paidInEmeralds_ NOTIFY changed)
    // Each of these is empty when there is nothing to say.
    Q_PROPERTY(QString count MEMBER count_ NOTIFY changed)
    Q_PROPERTY(QString profitDiscountText MEMBER profitDiscountText_ NOTIFY changed)
    Q_PROPERTY(QString saleDiscountText MEMBER saleDiscountText_ NOTIFY changed)
    Q_PROPERTY(QString salePriceText MEMBER salePriceText_ NOTIFY changed)
    Q_PROPERTY(bool superSaleLayout READ HasSuperSaleLook NOTIFY changed)
    Q_PROPERTY(int colorScheme READ ColorScheme CONSTANT)

public:
    PremiumStoreItem() { SetEnabled(false); }

    void SetPresets(const PremiumStorePreset* regular, const PremiumStorePreset* onSale,
                    const PremiumStorePreset* onSuperSale);
    const PremiumStorePreset* Preset() const { return preset; }
    static int SlotsNeeded(const PremiumStorePreset& product);

    bool IsSaleActive() const;
    bool IsSuperSaleActive() const;
    virtual void UpdatePrice();

    Q_INVOKABLE virtual void OnBuyClick();
    Q_INVOKABLE void OnInfoClick();

    // With the id to request.
    Event<const QString&> OnPremiumPurchase;
    Event<const PremiumStorePreset*> OnPremiumInfoClick;

protected:
    enum class Look { Normal, Sale, SuperSale };

    void Start() override;
    void OnEnable() override;
    void UpdatePreview(Look look);

    QString price_;
    QString salePriceText_;
    QString saleDiscountText_;

private:
    static int ColorScheme();
    bool HasSuperSaleLook() const { return look_ == Look::SuperSale; }
    // The variant that the present look sells.
    const PremiumStorePreset& Offered() const;
    QString DiscountText() const;

    void OnSaleRun(const SalePreset* sale);
    void OnSaleExpired();
    void OnSuperSaleRun(const SuperSalePreset* sale);
    void OnSuperSaleExpired();

    const PremiumStorePreset* preset = nullptr;
    const PremiumStorePreset* salePreset = nullptr;
    const PremiumStorePreset* superSalePreset = nullptr;
    // Stays set while another product's super sale hides the sale.
    bool isSellActive = false;
    Look look_ = Look::Normal;

    QString productId_;
    Sprite icon_;
    QString name_;
    QString count_;
    QString profitDiscountText_;
    bool paidInEmeralds_ = false;
};

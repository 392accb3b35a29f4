#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"
#include "engine/Single.h"
#include "store/sales/SaleRotation.h"

class AdsSaleController;
class SaleItemController;
struct PremiumStorePreset;

// Keeps one product on sale at all times, and shows it on the badge and in the store's sale cell. The remove-ads sale
// and the dragonslayer sale break into the rotation; a super sale pauses whatever is running.
class SaleController : public Behaviour, public Single<SaleController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString adsSalePopupName MEMBER adsSalePopupName REQUIRED)
    Q_PROPERTY(QString msIcon MEMBER msIcon NOTIFY changed)
    Q_PROPERTY(QString msName MEMBER msName NOTIFY changed)
    Q_PROPERTY(QString msTimer MEMBER msTimer NOTIFY changed)

public:
    // Picks up where the last launch left off. It runs once, before the first frame; no sale is current until then.
    void StartUp();
    bool HasStarted() const { return currentSale != nullptr; }

    // Also while it is paused.
    const SalePreset* CurrentSale() const { return currentSale; }
    const SuperSalePreset* CurrentSuperSale() const { return currentSuperSale; }
    bool IsSuperSaleActive() const { return currentSuperSale != nullptr; }
    // The sale's variant, or during a super sale the regular product.
    const PremiumStorePreset* CurrentStoreItem() const;

    // Interrupts the rotation. A duration of -1 is the sale's own.
    void RunSale(const QString& saleId, int duration);
    void RunNextSale();
    void RunSuperSale(const QString& id, int duration);
    void StopSuperSale();
    void ForceShowAdsPopup();

    QString GetSaleStoreId() const;
    QString GetSuperSaleStoreId() const;
    QString GetSaleDiscount() const;
    QString GetSuperSaleDiscount() const;

    void OnPSBuyClick();
    // Refill the texts of the store's cell and of the main screen's badge.
    void OnPSLocalizationChanged();
    void OnMSLocalizationChanged();

    static inline Event<const SalePreset*> OnSaleExpired;
    static inline Event<const SalePreset*> OnSaleRun;
    static inline Event<const SuperSalePreset*> OnSuperSaleExpired;
    static inline Event<const SuperSalePreset*> OnSuperSaleRun;

protected:
    void Start() override { StartUp(); }
    void Update() override;

private:
    static constexpr int showInterval = 2;

    // Leaves out the saved sales that this build does not sell.
    void ForgetUnknownSales();
    void ResumeSale();
    DateTime LatestEnd(const SalePreset& sale);
    void ResumeSuperSale();
    const SalePreset* TakeSuccessorOf(const SalePreset& ended);
    void Begin(const SalePreset* sale, int duration = -1);
    void SetCurrentSale(const SalePreset* sale, DateTime end);
    void SetCurrentSuperSale(const SuperSalePreset* sale, DateTime end);

    void CheckSaleEnd();
    void CheckSuperSaleEnd();
    void ShowSaleTime(double seconds);
    void ShowTimer(const QString& text);
    void OnInterstitialAdsFinished();

    SaleRotation rotation_;
    const SalePreset* currentSale = nullptr;
    const SuperSalePreset* currentSuperSale = nullptr;
    DateTime saleExpirationTime;
    DateTime superSaleExpirationTime;
    bool isAdsAvailable = false;
    int interstitialShownCount = 0;

    QString adsSalePopupName;
    QString msIcon;
    QString msName;
    QString msTimer;
    SaleItemController* _saleItemController = nullptr;
    QPointer<QObject> _adsSaleController;
};

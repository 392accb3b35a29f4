#pragma once

#include "engine/Behaviour.h"
#include "engine/DateTime.h"

struct BuildingSite;

// Grows one crop of goods at a time on a garden or farm, by the wall clock. It serves every level of its `building`,
// with the amount and period of the highest that stands.
class GoodsProductionBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString building MEMBER building_)
    Q_PROPERTY(bool hasProduct READ HasProduct NOTIFY changed)
    // What a full harvest brings, the skin's bonus included.
    Q_PROPERTY(int harvest MEMBER harvest_ NOTIFY changed)
    Q_PROPERTY(QString timer MEMBER timer_ NOTIFY timerUpdate)
    Q_PROPERTY(float growth MEMBER growth_ NOTIFY timerUpdate)

public:
    Q_INVOKABLE void CollectProduct();
    Q_INVOKABLE void SpeedupTimer();
    // Makes the crop due now.
    void OnSpeedUpAdsDidFinish();

    bool IsBuilt() const;
    // Its key among the saved timers.
    const QString& TimerName() const { return uniqueName; }
    // Takes up the saved timer, or starts a new one.
    void RestoreTimer();
    void ResetTimer();
    void UpdateProductsTimer();
    double RemainingTime() const;

    bool HasProduct() const { return hasProduct_; }
    void SetHasProduct(bool hasProduct);

    // A crop is waiting somewhere.
    static inline Event<> activateAlert;
    // With the goods harvested.
    static inline Event<int> OnCollectProduct;
    Event<> OnSpeedUpRewardReceived;

    int productionAmount = 0;
    float productionPeriod = 0;

Q_SIGNALS:
    void productionComplete(int amount);
    void productionRestart();
    void timerUpdate();
    void collectSucceeded();
    void collectFailed(const QString& alert);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void TakeLevel();
    void OnUpgrade();

    QString building_;
    const BuildingSite* site_ = nullptr;
    QString uniqueName;
    DateTime productionTime;
    QString timer_;
    float growth_ = 0;
    int harvest_ = 0;
    bool hasProduct_ = false;
};

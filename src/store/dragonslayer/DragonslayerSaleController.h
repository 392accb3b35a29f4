#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"
#include "store/dragonslayer/DragonslayerPopups.h"

class BrickController;
struct MonsterPreset;

// The one-time sale that begins with a fight. Near the trigger level, the fourth block to land brings a monster; its
// defeat puts a chest on the field; when the chest's time is up, the field hands the sale over to the store's corner.
// Nothing before the chest is saved, so a restart brings the monster again.
class DragonslayerSaleController : public Behaviour, public Single<DragonslayerSaleController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString MonsterId = QStringLiteral("sale_magma_cube");
    static inline const QString SaleId = QStringLiteral("dragonslayer_chest_sale");

    // Seconds on the field, and then in the store. A stage of no length is skipped.
    static int OnFieldDuration();
    static int OutFieldDuration();

    BrickController* DragonslayerChest() const;
    void SetDragonslayerChest(BrickController* chest);
    void DestroyChest();
    // The product has been bought.
    void GrabChest();

    void ShowSalePopup();
    bool IsSalePopupVisible() const { return _salePopup && _salePopup->Window()->isVisible(); }
    void SetSaleTimer(const QString& text);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool IsAvailableToSpawn() const;
    // Neither over, nor past the fight.
    bool IsFightAhead() const;
    void CheckSpawnTrigger(bool value, int level);
    void CheckSpawnCounter();
    void SpawnMonster();
    void OnMonsterKilled(const MonsterPreset* monster);
    void SpawnChest();
    void OnBuyClick();

    int TRIGGER_LVL = 0;
    QPointer<QObject> chest_;
    QPointer<DragonslayerSalePopup> _salePopup;
    // As last told: the chest ticks too seldom for a popup that is opening to wait for it.
    QString timeLeft_;
    bool needToSpawn = false;
    bool needToSpawnMonster = false;
    int spawnCounter = 0;
};

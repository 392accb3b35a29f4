#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"
#include "engine/Single.h"
#include "village/production/VillageTimers.h"

struct BuildingCostModifier;

// The village's own store: payments that test before they take, the storage cap, the registered cost modifier and the
// production timers.
class VillageGameState : public Behaviour, public Single<VillageGameState> {
    Q_OBJECT
    QML_ELEMENT

public:
    VillageGameState();

    bool SubstractBricks(int amount);
    bool SubstractGoods(int amount);
    void AddBricks(int amount);
    // A harvest: the skin's bonus comes on top, and the cap is the caller's business.
    void AddGoods(int amount);

    int MaxGoodsAmount() const;
    void SetMaxGoodsAmount(int amount);
    // Sets the cap from the storehouses that stand.
    void UpdateMaxGoodsAmount();

    static void SetBuildingCostModifier(const BuildingCostModifier* modifier);

    static inline RunLocal<const BuildingCostModifier*> buildingCostModifier;
    VillageTimers villageTimers;

protected:
    void Awake() override;
};

/*
 * Takes and adds the village's bricks and goods, and keeps the player's running totals and the
 * quests in step. Payments compare the balance first and return false with nothing changed when it
 * is too low. In the methods that report to quests, the total is written before the quest
 * controller is called. The storage cap is worked out from the layout and the buildings that
 * stand.
 */
#include "village/VillageGameState.h"

#include "core/progress/UserProgress.h"
#include "engine/Log.h"
#include "engine/Saturating.h"
#include "quests/tasks/QuestController.h"
#include "village/VillageBalances.h"
#include "village/VillageLayout.h"
#include "village/VillageProgress.h"

VillageGameState::VillageGameState() {
    if (IsDuplicate())
        Log::Error("Two Village Game Instances could not be present at the same time!");
}

void VillageGameState::Awake() {
    VillageLayout::Get().buildingCostModifier.SetForThisVillage();
    villageTimers.LoadSavedData();
}

bool VillageGameState::SubstractBricks(int amount) {
    if (VillageBalances::BricksAmount.Value() < amount)
        return false;
    AddBricks(-amount);
    UserProgress* progress = UserProgress::Current();
    progress->SetBricksSpendTotal(SaturatingAdd(progress->BricksSpendTotal(), amount));
    QuestController::Instance()->OnBricksSpend();
    return true;
}

bool VillageGameState::SubstractGoods(int amount) {
    VillageProgress* village = VillageProgress::Instance();
    if (village->Goods() < amount)
        return false;
    village->SetGoods(village->Goods() - amount);
    return true;
}

void VillageGameState::AddBricks(int amount) {
    VillageProgress::Instance()->AddBuildingBlocks(amount);
}

void VillageGameState::AddGoods(int amount) {
    VillageProgress* village = VillageProgress::Instance();
    // The bonus goes into the store but not into the player's total: a harvest of 10 with a bonus
    // of 3 asks the store to add 13 and counts 10.
    village->AddGoods(SaturatingAdd(amount, village->additionalGoodsBonus));
    UserProgress* progress = UserProgress::Current();
    progress->SetGoodsTotal(SaturatingAdd(progress->GoodsTotal(), amount));
    QuestController::Instance()->OnGoodsCollected();
    Log::Info("add goods {0}", amount);
}

int VillageGameState::MaxGoodsAmount() const {
    return VillageBalances::MaxGoodsAmount.Value();
}

void VillageGameState::SetMaxGoodsAmount(int amount) {
    VillageBalances::MaxGoodsAmount.SetValue(amount);
}

void VillageGameState::UpdateMaxGoodsAmount() {
    const VillageLayout& layout = VillageLayout::Get();
    int cap = layout.maxGoodsAmount;
    for (const BuildingSite& site : layout.buildings) {
        if (const SiteLevel* level = site.Standing())
            cap = std::max(cap, level->maxGoodsAmount);
    }
    SetMaxGoodsAmount(cap);
}

// Only the pointer is kept, so the modifier must live as long as it is registered. Null removes
// it.
void VillageGameState::SetBuildingCostModifier(const BuildingCostModifier* modifier) {
    buildingCostModifier = modifier;
    Log::Info("buildingCostModifier applied {0}", modifier ? Json::Write(*modifier) : "none");
}

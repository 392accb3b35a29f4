/*
 * Feeds both slots from outside: a repeating timer drives their clocks, and events bring them
 * chest changes, kills and unlocked buttons. Start restores the unlocked slots first and
 * subscribes to the game's events after that. Each change in a slot comes back through OnChanged
 * and decides the alert again.
 */
#include "quests/contracts/ContractsController.h"

#include "core/progress/UserProgress.h"
#include "engine/Random.h"
#include "field/GameController.h"
#include "field/monsters/MonsterPreset.h"
#include "field/monsters/MonstersController.h"
#include "items/chest/InventoryService.h"
#include "quests/contracts/ContractSlot.h"
#include "quests/contracts/ContractsProgress.h"

namespace {

constexpr float kShortestTick = 0.8F;
constexpr float kLongestTick = 1.0F;

} // namespace

ContractsController::ContractsController()
    : simple_(std::make_unique<ContractSlot>(kSimpleContracts)),
      complex_(std::make_unique<ContractSlot>(kComplexContracts)) {}

ContractsController::~ContractsController() = default;

// The period only sets how often the slots look at the clock. They work out the time left from
// saved moments, so a slow or irregular tick does not lengthen a contract.
void ContractsController::OnEnable() {
    Every(Random::Real(kShortestTick, kLongestTick), [this] { UpdateContracts(); });
}

void ContractsController::Start() {
    // Listening starts before the slots are restored, because restoring raises OnChanged and so
    // sets the alert for contracts loaded from the save.
    for (ContractSlot* slot : Slots())
        slot->OnChanged.Add(this, &ContractsController::UpdateAlert);
    CheckButtons(true);

    MonstersController::OnMonsterKilled.Add(this, &ContractsController::CheckMonsterGoals);
    InventoryService::OnItemAdded.Add(this, &ContractsController::CheckItemGoals);
    InventoryService::OnItemRemoved.Add(this, &ContractsController::CheckItemGoals);
    InventoryService::OnItemsMoved.Add(this, &ContractsController::CheckItemGoals);
    GameController::OnInventorySynced.Add(this, &ContractsController::CheckItemGoals);
    UserProgress::OnEmeraldsUpdated.Add(this, &ContractsController::CheckItemGoals);
    UserProgress::ButtonNameUnlocked.Add(this, &ContractsController::ActivateButtons);
}

bool ContractsController::IsContractItem(const QString& name) const {
    return simple_->WantsItem(name) || complex_->WantsItem(name);
}

bool ContractsController::IsContractMonster(const QString& id) const {
    return simple_->WantsMonster(id) || complex_->WantsMonster(id);
}

// Gives a contract to any unlocked slot that still has none, then counts the chest so that the
// screen opens with current numbers.
void ContractsController::OnOpen() {
    CheckButtons(false);
    CheckItemGoals();
}

void ContractsController::UpdateContracts() {
    simple_->Tick();
    // While the complex slot is locked its contract neither expires nor gets replaced.
    if (complex_->IsUnlocked())
        complex_->Tick();
}

void ContractsController::CheckItemGoals() {
    for (ContractSlot* slot : Slots())
        slot->CountItems();
}

void ContractsController::NextSimpleContract(bool isReusable) {
    simple_->Next(isReusable);
}

void ContractsController::NextComplexContract(bool isReusable) {
    complex_->Next(isReusable);
}

void ContractsController::SkipWaitingTime() {
    for (ContractSlot* slot : Slots()) {
        // A slot whose timer was never set has no wait to skip.
        if (ContractsProgress::Current()->GetContractLastTimer(slot->Terms().kind).IsSet())
            slot->SkipWaiting();
    }
}

void ContractsController::CheckButtons(bool init) {
    for (ContractSlot* slot : Slots()) {
        if (!slot->IsUnlocked())
            continue;
        // The saved contract has to be back before the check for an empty slot below, or Next
        // would put a new one over it. Locked slots are passed over and get theirs from
        // ActivateButtons.
        if (init)
            slot->Restore();
        if (!slot->Current())
            slot->Next();
    }
}

// Other buttons match neither slot and change nothing. A match brings a new contract even if the
// slot already holds one.
void ContractsController::ActivateButtons(const QString& name) {
    for (ContractSlot* slot : Slots()) {
        if (name == slot->Terms().button)
            slot->Next();
    }
}

// Both slots hear of each kill, so a single monster can count toward two contracts.
void ContractsController::CheckMonsterGoals(const MonsterPreset* monster) {
    for (ContractSlot* slot : Slots())
        slot->CountKill(monster->Id);
}

void ContractsController::UpdateAlert() {
    Publish(alert_, simple_->NeedsAttention() || complex_->NeedsAttention());
}

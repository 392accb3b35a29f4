#pragma once

#include "quests/contracts/ContractPreset.h"

// What passes between a contract and the player's chest and balances.
namespace ContractPayment {

// How many the player could hand over now. Only the complex slot counts the balance as "Emeralds".
int Held(const ItemSO* item, ContractSlotKind slot);
// Whether the rewards fit in the chest once the goals' items have left it.
bool HasRoom(const ContractPreset& contract);
// Takes the goals' items and gives the rewards.
void Settle(const ContractPreset& contract);

} // namespace ContractPayment

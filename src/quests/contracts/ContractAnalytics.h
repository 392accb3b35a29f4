#pragma once

#include "quests/contracts/ContractPreset.h"

enum class ContractResult { Replaced, Rewarded };

// Sends a tracker event that describes the contract's goals and rewards.
void LogContract(const QString& eventName, const ContractPreset& contract, std::optional<ContractResult> result = {});

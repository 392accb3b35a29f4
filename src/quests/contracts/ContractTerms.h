#pragma once

#include "quests/contracts/ContractPreset.h"

// Everything in which the two contract slots differ.
struct ContractTerms {
    ContractSlotKind kind;
    // The unlocked button that opens the slot.
    const char* button;
    const char* presets;
    // The title of a generated contract, and the seconds allowed for it.
    const char* cycleTitle;
    int cycleTimeToFinish;
    // The seconds between two contracts, and the placement of the video that skips them.
    int timeDelay;
    const char* skipPlacement;

    bool IsComplex() const { return kind == ContractSlotKind::Complex; }
};

inline constexpr ContractTerms kSimpleContracts{
    .kind = ContractSlotKind::Simple,
    .button = "ContractsButton",
    .presets = "Contracts/SimpleContractsCollection",
    .cycleTitle = "Contract.CycleEasyTitle{0}",
    .cycleTimeToFinish = 1200,
    .timeDelay = 1200,
    .skipPlacement = "SkipSimpleContractTime",
};

inline constexpr ContractTerms kComplexContracts{
    .kind = ContractSlotKind::Complex,
    .button = "ComplexContracts",
    .presets = "Contracts/ComplexContractsCollection",
    .cycleTitle = "Contract.CycleHardTitle{0}",
    .cycleTimeToFinish = 14400,
    .timeDelay = 7200,
    .skipPlacement = "SkipComplexContractTime",
};

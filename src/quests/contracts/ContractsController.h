#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

class ContractSlot;
struct MonsterPreset;

// Runs the two contract slots: keeps their clocks ticking, tells them what is in the chest and which monsters fell,
// and answers which items and monsters carry a contract's marker.
class ContractsController : public Behaviour, public Single<ContractsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool alert MEMBER alert_ NOTIFY changed)

public:
    ContractsController();
    ~ContractsController() override;

    bool IsContractItem(const QString& name) const;
    bool IsContractMonster(const QString& id) const;

    // The share of the waiting delays that the worn skin takes off.
    float ContractWaitingDelay() const { return contractDelayMultiplier; }
    void SetContractWaitingDelay(float share) { contractDelayMultiplier = share; }

    ContractSlot& Simple() const { return *simple_; }
    ContractSlot& Complex() const { return *complex_; }

    Q_INVOKABLE void OnOpen();
    void UpdateContracts();
    void CheckItemGoals();

    // For the cheat panel.
    void NextSimpleContract(bool isReusable);
    void NextComplexContract(bool isReusable);
    void SkipWaitingTime();

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::array<ContractSlot*, 2> Slots() const { return {simple_.get(), complex_.get()}; }
    void CheckButtons(bool init);
    void ActivateButtons(const QString& name);
    void CheckMonsterGoals(const MonsterPreset* monster);
    void UpdateAlert();

    std::unique_ptr<ContractSlot> simple_;
    std::unique_ptr<ContractSlot> complex_;
    float contractDelayMultiplier = 0;
    bool alert_ = false;
};

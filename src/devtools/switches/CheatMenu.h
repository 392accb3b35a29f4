#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"

// The switches panel, which changes how other features behave. The flags that they read are `DeveloperSwitches`. A
// text that is not a number, or is out of range, changes nothing.
class CheatMenu : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool buildOneClickToggle MEMBER buildOneClickToggle NOTIFY changed)
    Q_PROPERTY(bool premiumVillageToggle MEMBER premiumVillageToggle NOTIFY changed)
    Q_PROPERTY(bool skipSaleToggle MEMBER skipSaleToggle NOTIFY changed)
    Q_PROPERTY(bool showFPSToggle MEMBER showFPSToggle NOTIFY changed)
    Q_PROPERTY(bool mysteryChestToggle MEMBER mysteryChestToggle_ NOTIFY changed)
    Q_PROPERTY(float monsterProbability MEMBER monsterProbability_ NOTIFY changed)
    Q_PROPERTY(int enchantingCost MEMBER enchantingCost_ NOTIFY changed)

public:
    Q_INVOKABLE void BuildOneClickValueChange(bool on);
    Q_INVOKABLE void EnablePremiumIslands(bool on);
    Q_INVOKABLE void SkipSaleValueChange(bool on);
    Q_INVOKABLE void ShowFPSValueChange(bool on);
    Q_INVOKABLE void MysteryChestValueChanged(bool on);
    // A fraction, for the current chance: the default that a run of due arrivals returns to stays.
    Q_INVOKABLE void MonsterProbabilityValueChanged(const QString& text);
    Q_INVOKABLE void EnchantingCostValueChanged(const QString& text);
    Q_INVOKABLE void AddExperienceValueChanged(const QString& text);

protected:
    void Start() override;

private:
    void ShowSettings();

    static inline RunLocal<bool> showFPS;

    bool buildOneClickToggle = false;
    bool premiumVillageToggle = false;
    bool skipSaleToggle = false;
    bool showFPSToggle = false;
    bool mysteryChestToggle_ = false;
    float monsterProbability_ = 0;
    int enchantingCost_ = 0;
};

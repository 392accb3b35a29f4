#pragma once

#include "engine/SavedDocument.h"

// The features that the remote configuration switches, as the rest of the game reads them. The islands and the
// collectible order are sticky, so they are saved; the chests are set anew at every launch.
class FeaturesState : public SavedDocument<FeaturesState> {
public:
    static constexpr auto kKey = "FeaturesState";

    void Members(Record& record);

    bool AlchemyChestOn() const { return alchemyChestOn; }
    void SetAlchemyChestOn(bool value) { alchemyChestOn = value; }
    int AlchemyChestLvlStart() const { return alchemyChestLvlStart; }
    void SetAlchemyChestLvlStart(int value) { alchemyChestLvlStart = value; }
    bool ArcheryChestOff() const { return archeryChestOff; }
    void SetArcheryChestOff(bool value) { archeryChestOff = value; }
    bool CraftsmanChestOn() const { return craftsmanChestOn; }
    void SetCraftsmanChestOn(bool value) { craftsmanChestOn = value; }
    int CraftsmanChestLvlStart() const { return craftsmanChestLvlStart; }
    void SetCraftsmanChestLvlStart(int value) { craftsmanChestLvlStart = value; }

    // The setters from here on save at once.
    bool PremiumIslandsOn() const;
    void SetPremiumIslandsOn(bool value);
    bool PremiumIslandsSeen() const { return premiumIslandsSeen; }
    void SetPremiumIslandsSeen(bool value);
    // The emeralds paid for each island, which come back if the islands are switched off.
    int TREPrice() const { return trePrice; }
    void SetTREPrice(int value);
    int GCPrice() const { return gcPrice; }
    void SetGCPrice(int value);

    bool CltblOrderOn() const { return clctblOrderOn; }
    void SetCltblOrderOn(bool value);
    bool CltblOrderOffSeen() const { return clctblOrderOffSeen; }
    void SetCltblOrderOffSeen(bool value);

private:
    bool alchemyChestOn = false;
    int alchemyChestLvlStart = 0;
    bool archeryChestOff = false;
    bool craftsmanChestOn = false;
    int craftsmanChestLvlStart = 0;
    bool premiumIslandsSeen = false;
    bool premiumIslandsOn = false;
    int trePrice = 0;
    int gcPrice = 0;
    bool clctblOrderOffSeen = false;
    bool clctblOrderOn = false;
};

#pragma once

#include "engine/Behaviour.h"
#include "store/offers/IGlobalOffer.h"

// Offers bricks in the village: one pack when a building runs out, or a choice of four sizes made to fit the building.
class BlocksOfferController : public Behaviour, public IGlobalOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    BlocksOfferController();

    bool IsActive() const override { return blocks_offer != 0; }
    bool IsAvailable() const override;
    void Show(const QString& id, const Callback& callback, bool force) override;
    // Opens the pack (1) or the sizes (2), unrecorded.
    void ShowOffer(int id);

    // Both note the building that the offer will be about. True when the shortage is worth an offer.
    bool OnBuildingBlocksRequired(int totalBricks, int requiredBricks, const QString& name);
    void OnBuildEnded(int totalBricks, const QString& name);
    bool BuildEndEnabled() const { return _offer2Buildend != -1 && blocks_offer == kTiers; }
    bool IsBuildEndAvailable() const { return _offer2Buildend != 0 && IsMultiple(_buildEndedCounter, _offer2Buildend); }

private:
    static constexpr int kPack = 1;
    static constexpr int kTiers = 2;
    static constexpr int _requiredBricksTreshold = 25;

    quint8 blocks_offer;
    int _offer1Mode = 0;
    double _offer1Coef = 1;
    int _offer2Buildend = -1;
    int _buildEndedCounter = 0;
    int _totalBricks = 0;
    QString _buildingName;
};

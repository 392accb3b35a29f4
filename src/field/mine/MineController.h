#pragma once

#include "engine/Event.h"
#include "engine/Single.h"
#include "field/mine/MineGift.h"
#include "field/mine/PercentDistribution.h"

#include <optional>

// The rules of the TNT mine: hides gifts behind its cells, and trades one stick of TNT from the chest for each.
class MineController : public Lazy<MineController> {
public:
    // By cell; a draw may come up empty.
    using Gifts = QList<std::optional<MineGift>>;

    int TNTCount() const { return tntCount; }
    void UpdateTNT();
    void AddTNT(int count);
    void BlowUpTNT();
    // If not, the player is told.
    bool EnsureRoomForTNT(int count) const;

    // No gift comes more than `sameCount` times.
    const Gifts& GenerateGifts(int count, int sameCount);
    const Gifts& GetGifts() const { return randomGifts; }
    std::optional<MineGift> At(int index) const;
    // Spends the TNT and grants the gift. None if there is no TNT or no gift, or the gift would not fit in the chest.
    std::optional<MineGift> OpenGift(int index);
    static quint64 CalculateGoldInMinutes(int minutes);
    void Reset();

    static inline Event<int> OnNewGiftsGenerated;
    static inline Event<int> OnTNTChanged;

protected:
    void OnCreated() override;

private:
    std::optional<MineGift> GenerateGift() const;
    void Grant(const MineGift& gift);

    QList<MineGift> gifts;
    PercentDistribution distribution;
    Gifts randomGifts;
    int tntCount = 0;
};

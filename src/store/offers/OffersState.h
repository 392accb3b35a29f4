#pragma once

#include "engine/SavedDocument.h"

// What the offers remember: when each was shown and how often today, the counters they wait on, and the premium
// workshops the player owns. Every setter saves at once, and a reset of the progress leaves it alone.
class OffersState : public SavedDocument<OffersState> {
public:
    static constexpr auto kKey = "OffersState";

    struct GlobalOffer {
        void Members(Record& record);

        QString id;
        int seenCount = 0;
        QString seenTime;
    };

    void Members(Record& record);

    // Owning a workshop cannot be undone.
    bool FurnaceObtained() const { return furnaceObtained; }
    void SetFurnaceObtained(bool obtained);
    bool BrewingObtained() const { return brewingObtained; }
    void SetBrewingObtained(bool obtained);

    bool ArcheryOfferSeen() const { return archeryOfferSeen; }
    void SetArcheryOfferSeen(bool seen);
    bool ArcheryOfferBought() const { return archeryOfferBought; }
    void SetArcheryOfferBought(bool bought) { Store(archeryOfferBought, bought); }
    bool CrossbowReceived() const { return crossbowReceived; }
    void SetCrossbowReceived(bool received);
    bool BrewingShowNeeded() const { return brewingShowNeeded; }
    void SetBrewingShowNeeded(bool needed) { Store(brewingShowNeeded, needed); }

    int TotalMelts() const { return totalMelts; }
    void SetTotalMelts(int count) { Store(totalMelts, count); }
    int TotalCrafts() const { return totalCrafts; }
    void SetTotalCrafts(int count) { Store(totalCrafts, count); }
    int TotalBrews() const { return totalBrews; }
    void SetTotalBrews(int count) { Store(totalBrews, count); }
    int TotalMerge() const { return totalMerge; }
    void SetTotalMerge(int count) { Store(totalMerge, count); }
    int BrewingOpen() const { return brewingOpen; }
    void SetBrewingOpen(int count) { Store(brewingOpen, count); }

    // The moments read back are never later than now: one saved under a clock that was later set back is taken as
    // now, and stored so, so that no wait outlasts its own length.
    DateTime ArcheryOfferSeenDT() { return Past(archeryOfferSeenDT); }
    void SetArcheryOfferSeenDT(DateTime time) { Store(archeryOfferSeenDT, time.ToString()); }
    DateTime GlobalSeenDT() { return Past(globalSeenDT); }
    void SetGlobalSeenDT(DateTime time) { Store(globalSeenDT, time.ToString()); }
    DateTime RwChestLastSeenDT() { return Past(rwChestLastSeenDT); }
    void SetRwChestLastSeenDT(DateTime time) { Store(rwChestLastSeenDT, time.ToString()); }

    // Rewarded chests shown today. Setting it counts one more showing, whatever the value.
    int RwChestDailySeenCount();
    void SetRwChestDailySeenCount(int ignored);

    // The record of a scheduled offer, made on first use.
    GlobalOffer& GetGlobalOffer(const QString& id);
    DateTime GetSeenTime(const QString& id);
    void SetSeenTime(const QString& id, DateTime time);
    int GetSeenCount(const QString& id);
    // Adds to today's showings.
    void SetSeenCount(const QString& id, int showings);

    static inline Event<> OnFurnaceObtained;
    static inline Event<> OnBrewingObtained;
    static inline Event<> OnArcheryOfferSeen;
    static inline Event<> OnCrossbowReceived;

private:
    DateTime Past(QString& moment);
    template <class T> void Store(T& field, const T& value) {
        field = value;
        Save();
    }

    bool furnaceObtained = false;
    int totalMelts = 0;
    int totalCrafts = 0;
    bool brewingObtained = false;
    bool brewingShowNeeded = false;
    bool archeryOfferSeen = false;
    bool archeryOfferBought = false;
    bool crossbowReceived = false;
    QString archeryOfferSeenDT;
    int totalBrews = 0;
    int totalMerge = 0;
    int brewingOpen = 0;
    QString globalSeenDT;
    QString rwChestLastSeenDT;
    int rwChestDailySeenCount = 0;
    QList<GlobalOffer> globalOffers;
};

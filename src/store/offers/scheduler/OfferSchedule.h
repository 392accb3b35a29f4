#pragma once

#include "store/offers/scheduler/OfferPreset.h"

struct OfferTypeConfig {
    OfferType type = OfferType::PremiumItems;
    int priority = 0;
    float interval = 0;
    DateTime lastSeenTime;
    bool status = false;
};

// The offers' timetable: which are switched on, and whether the global interval, the type's, the offer's own and its
// daily capping allow one now.
class OfferSchedule {
public:
    using Accepts = std::function<bool(const OfferPreset&)>;

    OfferSchedule();

    // Takes the text of "offers_params". A faulty entry is logged and left out.
    void UpdateOffers(const QString& json);
    void RecordShowing(const QString& id);

    OffersCollection* Collection() const { return offersCollection; }
    // An offer that the configuration names, or none.
    const OfferPreset* Find(const QString& id) const { return _offers.value(id); }
    QList<OfferPreset*> Configured() const { return _offers.values(); }
    bool HasOfferOn(OfferType type) const;
    std::optional<float> TypeInterval(OfferType type) const;

    bool HasGlobalIntervalPassed() const;
    bool HasTypeIntervalPassed(OfferType type) const;
    bool IsAvailableByInterval(OfferType type) const {
        return HasGlobalIntervalPassed() && HasTypeIntervalPassed(type);
    }

    // The preset, if its capping and its own interval allow it.
    static const OfferPreset* CheckOffer(const OfferPreset* preset);
    // The first offer by priority that is on and passes `CheckOffer`.
    const OfferPreset* PickOffer(OfferType type) const;
    const OfferPreset* PickOffer(OfferType type, OfferScreen screen) const;
    // Tries each type of a screen in turn, until one's pick is accepted.
    const OfferPreset* SearchScreen(OfferScreen screen, const Accepts& accepts) const;

    float _globalMinInterval = 0;

private:
    struct OfferEntry;
    struct TypeEntry;
    struct ScreenEntry;
    struct Document;

    // What is wrong with the entry; empty if it was loaded.
    QString Load(const ScreenEntry& screen, const TypeEntry& type, const OfferEntry& offer);
    QList<const OfferPreset*> ByPriority(const Accepts& matches) const;

    OffersCollection* offersCollection;
    QHash<QString, OfferPreset*> _offers;
    QMap<OfferType, OfferTypeConfig> _types;
};

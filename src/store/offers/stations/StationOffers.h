/*
 * Keeps the rule for when a station's offer is due in one base class, which asks its furnace and
 * brewing subclasses whether the offer is active, how often the station was used and what price to
 * report.
 */
#pragma once

#include "engine/Behaviour.h"
#include "store/offers/IGlobalOffer.h"

struct EventParameter;
struct PremiumStorePreset;

// Offers the premium form of a workshop after every so many uses of the plain one, until the player owns it.
class StationOffer : public Behaviour, public IGlobalOffer {
    Q_OBJECT

public:
    // The whole count is tested, not the uses since start_: with start_ 5 and frequency_ 3 the
    // offer is due at 6 uses, then at 9.
    bool IsAvailable() const override { return IsActive() && Uses() >= start_ && IsMultiple(Uses(), frequency_); }
    void Show(const QString& id, const Callback& callback, bool force) override;

protected:
    StationOffer(QString productId, const char* reportedId, const char* startKey, const char* frequencyKey);

    virtual int Uses() const = 0;
    virtual EventParameter ReportedPrice(const PremiumStorePreset& product) const = 0;

private:
    QString productId_;
    // Kept as a bare pointer, so the text must outlive the object, as a literal does.
    const char* reportedId_;
    int start_;
    int frequency_;
};

class FurnaceOfferController : public StationOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    FurnaceOfferController();
    bool IsActive() const override;

private:
    int Uses() const override;
    EventParameter ReportedPrice(const PremiumStorePreset& product) const override;
};

class BrewingOfferController : public StationOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    BrewingOfferController();
    bool IsActive() const override;

private:
    int Uses() const override;
    EventParameter ReportedPrice(const PremiumStorePreset& product) const override;
};

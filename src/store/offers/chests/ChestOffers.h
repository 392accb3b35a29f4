#pragma once

#include "engine/Behaviour.h"
#include "store/offers/IGlobalOffer.h"

// Offers a chest whose prize is drawn by a roulette.
class ChestOffer : public Behaviour, public IGlobalOffer {
    Q_OBJECT

public:
    void Show(const QString& id, const Callback& callback, bool force) override;

protected:
    struct Terms {
        QString productId;
        const char* chestName;
        const char* popupName;
        const char* startKey;
        const char* frequencyKey;
    };

    explicit ChestOffer(Terms terms);

    bool HasReached(int level) const;
    // For the chests offered at a workshop, whose start value is only a switch.
    bool IsDueAt(int uses) const { return start_ >= 1 && frequency_ >= 1 && IsMultiple(uses, frequency_); }

    Terms terms_;
    int start_;
    int frequency_;
};

class AlchemyChestOffer : public ChestOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    AlchemyChestOffer();
    bool IsActive() const override;
    bool IsAvailable() const override;
};

class CraftsmanChestOffer : public ChestOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    CraftsmanChestOffer();
    bool IsActive() const override;
    bool IsAvailable() const override;
};

// Comes back after every so many merges, until its crossbow has been won.
class ArcheryChestOffer : public ChestOffer {
    Q_OBJECT
    QML_ELEMENT

public:
    ArcheryChestOffer();
    bool IsActive() const override;
    bool IsAvailable() const override;
    void Show(const QString& id, const Callback& callback, bool force) override;
};

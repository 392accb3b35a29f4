/*
 * Declares a price service that keeps its table in a map by product id.
 */
#pragma once

#include "engine/Single.h"
#include "services/store/StorePriceService.h"

#include <QMap>

class Record;

// The prices of data/StorePrices.json.
class LocalStorePrices : public Lazy<LocalStorePrices>, public StorePriceService {
public:
    void Initialize(Reply<> reply) override;
    std::optional<StorePrice> Find(const QString& productId) const override;

private:
    // Adds only the field list that a Record needs; Find hands out the plain StorePrice part.
    struct Entry : StorePrice {
        void Members(Record& record);
    };

    QMap<QString, Entry> prices_;
};

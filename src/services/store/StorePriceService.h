#pragma once

#include "services/Reply.h"

#include <optional>

struct StorePrice {
    double price = 0;
    // As the player reads it, with the currency.
    QString text;
};

// What the platform's store asks for the products that cost real money.
class StorePriceService {
public:
    virtual ~StorePriceService() = default;

    // Replies once the prices are known.
    virtual void Initialize(Reply<> reply) = 0;
    // None before that, and for a product that the store does not know.
    virtual std::optional<StorePrice> Find(const QString& productId) const = 0;
};

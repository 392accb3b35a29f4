/*
 * Reads the price table in a deferred call and answers lookups from memory. Until then the map is
 * empty, so Find returns none.
 */
#include "services/store/LocalStorePrices.h"

#include "engine/Assets.h"
#include "services/Later.h"

void LocalStorePrices::Entry::Members(Record& record) {
    record("price", price);
    record("text", text);
}

void LocalStorePrices::Initialize(Reply<> reply) {
    Later([this, reply] {
        // Must come before the reply, whose receiver may look prices up at once.
        Assets::Read("StorePrices", prices_);
        reply();
    });
}

std::optional<StorePrice> LocalStorePrices::Find(const QString& productId) const {
    const auto found = prices_.find(productId);
    return found == prices_.end() ? std::nullopt : std::optional<StorePrice>(*found);
}

/*
 * Describes a trade's price and reward, and picks the item for trades that offer one from a list.
 * The pick is kept as an index in VillageState, so it stays the same until that index is reset or
 * no longer fits the list.
 */
#include "village/market/VillageTradeInfo.h"

#include "core/random/RandomUtils.h"
#include "engine/SavedNames.h"
#include "items/model/ItemSO.h"
#include "village/VillageState.h"

void TradeResources::Members(Record& record) {
    record("item", item);
    record("probability", probability);
}

void TradeResourcesList::Members(Record& record) {
    record("items", items);
}

void VillageTradeInfo::Members(Record& record) {
    record("currency", currency);
    record("cost", cost);
    record("amount", amount);
    record("bricksAsResource", bricksAsResource);
    record("emeraldsAsResource", emeraldsAsResource);
    record("expAsResource", expAsResource);
    record("resource", resource);
    record("resourcesList", resourcesList);
    record("latestBlock", latestBlock);
    record("experienceForTransaction", experienceForTransaction);
    record("customResourceSprite", customResourceSprite);
    record("customCurrencySprite", customCurrencySprite);
}

void VillageTradeInfo::SetRandomResource() {
    if (!resourcesList || resourcesList->items.isEmpty())
        return;
    const QList<TradeResources>& items = resourcesList->items;
    VillageState* state = VillageState::Instance();
    const int saved = state->MarketTradeIngredient();
    // Draws anew when nothing was drawn yet or when the saved index does not fit this list, for
    // example index 5 in a list of 4.
    if (saved == VillageState::kNotDrawn || Saved::Index("market ingredient", saved, items.size()) < 0) {
        // The weights stand in the order of the items, so the drawn index serves for both lists.
        QList<int> weights;
        for (const TradeResources& entry : items)
            weights.append(entry.probability);
        state->SetMarketTradeIngredient(RandomUtils::GetRandomWeightedIndex(weights));
    }
    resource = items[state->MarketTradeIngredient()].item;
}

Sprite VillageTradeInfo::ResourceSprite() const {
    // A custom sprite wins over the item's own; with neither, the result is empty.
    return customResourceSprite.isEmpty() && resource ? resource->itemSprite : customResourceSprite;
}

Sprite VillageTradeInfo::SignSprite() const {
    if (latestBlock)
        return "icons/block_level";
    return resourcesList ? "icons/monster" : ResourceSprite();
}

// The first match wins, so an item hides the flags below it. VillageTradeMenu also builds a
// localization key from this name by removing its spaces, so changing a text here changes that
// key.
QString VillageTradeInfo::RewardName() const {
    if (resource)
        return resource->name;
    if (emeraldsAsResource)
        return "Emeralds";
    if (expAsResource && currency == Currency::BuildingBlocks)
        return "Experience";
    return bricksAsResource ? "Building Blocks" : "Unknown Resource";
}

#pragma once

#include "engine/Assets.h"

struct ItemSO;

enum class Currency { Goods, BuildingBlocks };

struct TradeResources {
    void Members(Record& record);

    ItemSO* item = nullptr;
    // A weight.
    int probability = 0;
};

struct TradeResourcesList {
    void Members(Record& record);

    QList<TradeResources> items;
};

// One trade of the market: a price, and one kind of reward.
struct VillageTradeInfo : Asset {
    void Members(Record& record) override;

    // Takes up the item that was drawn from the list, or draws one.
    void SetRandomResource();
    void SetResource(ItemSO* item) { resource = item; }

    Sprite ResourceSprite() const;
    // Stands for the trade where its item of the day does not matter.
    Sprite SignSprite() const;
    // For analytics.
    QString RewardName() const;

    Currency currency = Currency::Goods;
    int cost = 0;
    int amount = 0;
    // Only for goods.
    bool bricksAsResource = false;
    bool emeraldsAsResource = false;
    // Only for bricks.
    bool expAsResource = false;
    ItemSO* resource = nullptr;
    std::optional<TradeResourcesList> resourcesList;
    // The item follows the best block that the player has reached.
    bool latestBlock = false;
    int experienceForTransaction = 0;
    Sprite customResourceSprite;
    Sprite customCurrencySprite;
};

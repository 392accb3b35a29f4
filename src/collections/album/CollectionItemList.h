#pragma once

#include "collections/album/CollectionTypes.h"
#include "items/model/ItemSO.h"

// The items of one category of the album, in the order shown.
struct CollectionItemList : Asset {
    void Members(Record& record) override {
        record("category", category);
        record("items", items);
    }

    ItemCategory category = ItemCategory::Ingredients;
    QList<ItemSO*> items;
};

#pragma once

#include <QHash>

struct ItemSO;
struct Recipe;

// Works out from the data how early each item can be had.
class ItemSources {
public:
    static constexpr int kNever = 1000;

    // Starts with what anyone can earn: blocks, monsters' drops and all that the stations make of them.
    ItemSources();

    // Adds a way of getting an item, and whatever can then be made.
    void Add(const ItemSO* item, int rung = 0);
    // The lowest best rung at which the player can have it.
    int FirstRung(const ItemSO* item) const { return firstRung_.value(item, kNever); }
    bool Has(const ItemSO* item) const { return firstRung_.contains(item); }

private:
    struct Job {
        const Recipe* recipe = nullptr;
        // The station's button has to be crafted first; the workbench has none.
        const ItemSO* station = nullptr;
    };

    QList<Job> jobs_;
    QHash<const ItemSO*, int> firstRung_;
};

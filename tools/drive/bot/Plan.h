#pragma once

#include <QHash>
#include <QList>
#include <QSet>

struct ItemSO;
struct Recipe;

// What the bot is working towards: stations, buildings, the story, contracts, gear and potions, in that order, each
// broken down through the recipes into what can be made now and what is still to be found. It is good for one moment.
class Plan {
public:
    Plan();

    // The first recipe of this kind whose ingredients are all in the chest or worn.
    template <class T> const T* Next() const {
        for (const Recipe* recipe : ready_) {
            if (const auto* found = dynamic_cast<const T*>(recipe))
                return found;
        }
        return nullptr;
    }

    // The blocks to put in the chest, and the monsters' drops that are lacking.
    const QList<const ItemSO*>& Blocks() const { return blocks_; }
    bool LacksDrop(const ItemSO* item) const { return drops_.contains(item); }
    // How many in the chest serve no purpose.
    int Spare(const ItemSO* item) const { return stock_.value(item); }

private:
    void LearnRecipes();
    void CountStock();
    void WishForStations();
    void WishForBuildings();
    void WishForQuests();
    void WishForGear();
    void WishForPotions();
    void Wish(const ItemSO* item, int amount);
    // True if all of it is there already.
    bool Need(const ItemSO* item, int amount, bool mayBeWorn);
    void Make(const Recipe& recipe);
    bool CanGet(const ItemSO* item) const;

    // The best block that the wishes at hand may use up.
    int highestBlock_;
    QHash<const ItemSO*, const Recipe*> recipes_;
    QSet<const ItemSO*> dropped_;
    QHash<const ItemSO*, int> stock_;
    QHash<const ItemSO*, int> promised_;
    QSet<const ItemSO*> worn_;
    QList<const Recipe*> ready_;
    QList<const ItemSO*> blocks_;
    QSet<const ItemSO*> drops_;
};

#pragma once

#include "engine/Assets.h"

enum class OfferType { PremiumItems, Lootbox, Booster, OfflineBonus, DoubleReward, ShopSale, Supersale };
enum class OfferScreen { Main, Furnace, Brew, Tasks, Village, Crafting_Table };

// A super sale's offer has no constant here: it goes by the id of its product.
struct OfferId {
    static inline const QString PREMIUM_FURNACE = QStringLiteral("premium_furnace");
    static inline const QString CRAFT_CHEST = QStringLiteral("craft_chest");
    static inline const QString PREMIUM_BREWING = QStringLiteral("premium_brewing");
    static inline const QString ALCHEMY_CHEST = QStringLiteral("alchemy_chest");
    static inline const QString ATTACK_BOOSTER = QStringLiteral("attack_booster");
    static inline const QString GOLD_BOOSTER = QStringLiteral("gold_booster");
    static inline const QString MINE_BOOSTER = QStringLiteral("mine_booster");
    static inline const QString OFFLINE_BONUS = QStringLiteral("offline_bonus");
    static inline const QString TASK_X2 = QStringLiteral("task_x2");
    static inline const QString BUILDING_BLOCKS = QStringLiteral("building_blocks");
    static inline const QString ARCHERY_CHEST = QStringLiteral("archery_chest");
};

// Where and how often one offer may appear. The remote configuration overwrites all but the id.
struct OfferPreset {
    void Members(Record& record);

    OfferType type = OfferType::PremiumItems;
    OfferScreen screen = OfferScreen::Main;
    QString id;
    int typePriority = 0;
    int typeInterval = 0;
    // Lower goes first.
    int priority = 0;
    int interval = 0;
    // Showings allowed in a day.
    int capping = 0;
    bool status = false;

    DateTime lastSeenTime;
    int seenCount = 0;
};

// The order breaks ties of priority.
struct OffersCollection : Asset {
    void Members(Record& record) override { record("objects", objects); }

    std::vector<OfferPreset> objects;
};

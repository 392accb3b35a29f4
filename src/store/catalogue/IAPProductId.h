/*
 * Gives code one spelling for each product id it refers to, so that a mistyped name fails to
 * compile instead of naming no product. The constants are inline, so all source files that include
 * them share the same objects. The string, not the constant's name, is the identity of a product,
 * and the two often differ.
 */
#pragma once

#include <QString>

// The products that code names. An id ending in "_b" is the same product at its alternative price.
struct IAPProductId {
    // Put after the whole id, including any "_90" or "_sale2": "banner_off_90" becomes
    // "banner_off_90_b".
    static inline const QString kAlternativeSuffix = QStringLiteral("_b");

    // Here the names part ways: the constant says `off_ads`, the id "banner_off". Search for both
    // when tracing a product.
    static inline const QString off_ads = QStringLiteral("banner_off");
    static inline const QString off_ads_alt = QStringLiteral("banner_off_b");
    static inline const QString off_ads_90 = QStringLiteral("banner_off_90");
    static inline const QString off_ads_90_alt = QStringLiteral("banner_off_90_b");
    // No alternative is named for this one or for the refill, so appending the suffix to an
    // arbitrary id may give one that has no constant here.
    static inline const QString tnt = QStringLiteral("tnt");
    static inline const QString energy_refill = QStringLiteral("energy_refill");
    static inline const QString mystery_chest = QStringLiteral("mystery_chest");
    static inline const QString mystery_chest_alt = QStringLiteral("mystery_chest_b");
    static inline const QString skin_chest = QStringLiteral("skin_chest");
    static inline const QString skin_chest_alt = QStringLiteral("skin_chest_b");
    static inline const QString dragonslayer_chest = QStringLiteral("dragonslayer_chest");
    static inline const QString dragonslayer_chest_alt = QStringLiteral("dragonslayer_chest_b");
    // A sale is a product of its own, with its own alternative, and not a state of the plain
    // chest.
    static inline const QString dragonslayer_chest_sale = QStringLiteral("dragonslayer_chest_sale");
    static inline const QString dragonslayer_chest_sale_alt = QStringLiteral("dragonslayer_chest_sale_b");
    static inline const QString building_blocks = QStringLiteral("building_blocks");
    static inline const QString building_blocks_offer = QStringLiteral("building_blocks_offer");
    // The prefix `impr_` belongs to the constant alone; the id is just "furnace", and the next one
    // is "brewing_stand".
    static inline const QString impr_furnace = QStringLiteral("furnace");
    static inline const QString impr_brewing = QStringLiteral("brewing_stand");
    static inline const QString alchemy_chest = QStringLiteral("alchemy_chest");
    static inline const QString craftsman_chest = QStringLiteral("craftsman_chest");
    static inline const QString archery_chest = QStringLiteral("archery_chest");
    static inline const QString gc_island = QStringLiteral("gc_island");
    static inline const QString tre_island = QStringLiteral("tre_island");
    // Distinct from "dragonslayer_chest_sale" above: the "2" is part of the id, so a test for the
    // ending "_sale" would miss it.
    static inline const QString dragonslayer_chest_sale2 = QStringLiteral("dragonslayer_chest_sale2");
    static inline const QString dragonslayer_chest_sale2_alt = QStringLiteral("dragonslayer_chest_sale2_b");
    // From here to the royal treasury only the "_sale2" ids are named, with no plain product
    // beside them.
    static inline const QString emerald_chest_sale2 = QStringLiteral("emerald_chest_sale2");
    static inline const QString emerald_chest_sale2_alt = QStringLiteral("emerald_chest_sale2_b");
    static inline const QString emerald_mine_sale2 = QStringLiteral("emerald_mine_sale2");
    static inline const QString emerald_mine_sale2_alt = QStringLiteral("emerald_mine_sale2_b");
    static inline const QString emeralds_cache_sale2 = QStringLiteral("emeralds_cache_sale2");
    static inline const QString emeralds_cache_sale2_alt = QStringLiteral("emeralds_cache_sale2_b");
    static inline const QString emeralds_pouch_sale2 = QStringLiteral("emeralds_pouch_sale2");
    static inline const QString emeralds_pouch_sale2_alt = QStringLiteral("emeralds_pouch_sale2_b");
    static inline const QString royal_treasury_sale2 = QStringLiteral("royal_treasury_sale2");
    static inline const QString royal_treasury_sale2_alt = QStringLiteral("royal_treasury_sale2_b");

    // Subscription ids carry a "game.delvewick." prefix that the constants leave out.
    static inline const QString energy_main_subscription = QStringLiteral("game.delvewick.energy_main_subscription");
    // "alt" means something else here than in the `_alt` constants above: this id has no "_b" at
    // its end, so it is a second subscription and not the main one at its alternative price.
    static inline const QString energy_alt_subscription = QStringLiteral("game.delvewick.energy_alt_subscription");
    // For subscriptions the constant itself ends in `_b`, like its id, where the products above
    // use `_alt`.
    static inline const QString energy_main_subscription_b =
        QStringLiteral("game.delvewick.energy_main_subscription_b");
    static inline const QString energy_alt_subscription_b = QStringLiteral("game.delvewick.energy_alt_subscription_b");
};

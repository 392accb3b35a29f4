/*
 * Supplies the text that a setting has when the remote configuration gives none.
 * `SkyconfInitializer` hands the whole map to the service before fetching, and also looks in it
 * directly when the service has no value or when a remote value is not a number. The larger
 * defaults are JSON texts kept as constants, and `RemoteTables` parses several of them through the
 * same path as remote values, so they must keep the shape that its readers expect.
 */
#include "core/remote/RemoteConfigValues.h"

#include "core/remote/RemoteConfigKeys.h"
#include "store/catalogue/IAPProductId.h"

// `UseAlternativeIAP` answers true for "b" alone, so with these values every listed product keeps
// its normal variant. The object sits inside an array because the reader takes the first element
// of "IAPs" as the table. A product missing here is not an error, but each lookup of it logs a
// warning.
const char* const RemoteConfigValues::IAP_ALTERNATIVES_VALUES = R"({"IAPs": [{
    "banner_off":"a", "banner_off_90":"a", "dragonslayer_chest":"a", "dragonslayer_chest_sale":"a",
    "emerald_chest":"a", "emerald_chest_sale":"a", "emerald_mine":"a", "emerald_mine_sale":"a",
    "emeralds_cache":"a", "emeralds_cache_sale":"a", "emeralds_pouch":"a", "emeralds_pouch_sale":"a",
    "mystery_chest":"a", "skin_chest":"a", "royal_treasury":"a", "royal_treasury_sale":"a",
    "dragonslayer_chest_sale2":"a", "royal_treasury_sale2":"a", "emerald_chest_sale2":"a", "emerald_mine_sale2":"a",
    "emeralds_cache_sale2":"a", "emeralds_pouch_sale2":"a"}]})";

// Prices in emeralds, looked up by the preset's id. A sale is an entry of its own and not a
// discount worked out from the normal price: "pro_chest" costs 1700 and "pro_chest_sale" 1300, so
// both must be changed together. An id that is missing falls back to the price in its preset, with
// a warning. As above, the table is the first element of an array.
const char* const RemoteConfigValues::EMERALD_PRICES = R"({"PrimeShop": [{
    "pro_chest":1700, "sword_pickaxe":900, "full_armor":900, "tnt":300, "pickaxe":500, "sword":500, "helmet":250,
    "chestplate":250, "leggings":250, "boots":250, "dragonslayer_chest":15000, "netherite_boots":2000,
    "netherite_chestplate":2000, "netherite_helmet":2000, "netherite_leggings":2000, "netherite_pickaxe":4000,
    "netherite_sword":4000, "building_blocks":1000, "iron_ingot":50, "golden_ingot":125, "diamond":200,
    "pro_chest_sale":1300, "full_armor_sale":700, "sword_pickaxe_sale":700, "furnace":2000, "brewing_stand":2000,
    "gc_island":1500, "tre_island":2000, "alchemy_chest":900, "craftsman_chest":900, "archery_chest":900}]})";

// Unlike the other JSON defaults, this is a bare array with no named member around it, so
// `ReadTable`, which expects an object at the root, does not suit it.
const char* const RemoteConfigValues::BOOSTER_LIST_DEFAULTS = R"(["boostdamage","boostincome","boostblock"])";

// Weights by ingredient name, in a plain object instead of an array. The member name must match
// the one that `PrepareData` asks for, or the table comes back empty. The weights add up to 47, so
// they are not percentages: "bone" has 3 parts of 47 and "soulcrystal" has 1. A name left out has
// weight 0.
const char* const RemoteConfigValues::ALCHEMY_CHEST_LOOT_DEAFULTS = R"({"AlchemyChest": {
    "rottenflesh":3, "bone":3, "spidereye":3, "string":2, "slimeball":3, "gunpowder":1, "magmacream":3,
    "blazerod":3, "nautilusshell":3, "poisongland":3, "pufferfish":3, "ghasttear":2, "horn":2, "ectoplasm":2,
    "frozenheart":2, "livingwood":2, "lavaeye":2, "soulcrystal":1, "enderpearl":1, "necromancerskull":1,
    "witherrose":1, "darkpowder":1}})";

// The same shape as the alchemy table, with a total of 17. The two tables are separate even where
// names recur: "string" weighs 3 here and 2 there, so a change to one does not reach the other.
const char* const RemoteConfigValues::CRAFT_CHEST_LOOT_DEAFULTS = R"({"CraftChest": {
    "blazerod":2, "string":3, "blazepowder":2, "diamond":2, "ironingot":3, "goldingot":2, "netheriteingot":1,
    "gunpowder":2}})";

// These weights happen to add up to 100, but no reader in `RemoteTables` checks the sum.
// "arrows10" and "arrows15" are different prizes with a weight each, as are the two entries for
// building blocks.
const char* const RemoteConfigValues::ARCHERY_CHEST_LOOT_DEAFULTS = R"({"ArcheryChest": {
    "crossbow":5, "bone":15, "arrows10":15, "arrows15":15, "string":10, "hunter_potion":10, "building_blocks100":15,
    "building_blocks50":15}})";

// A list and not an object, because one reward may occur several times: "Arrow" comes as 10 with
// weight 5 and as 5 with weight 15, and "ActualIngot" also appears twice. A map keyed by reward
// would keep one of each. The weights add up to 95. An entry needs all three members, since the
// reader drops one that lacks any of them.
const char* const RemoteConfigValues::RW_CHEST_PRIZES_DEFAULTS = R"({"RouletteGroups": [
    {"reward": "Exp", "amount": 100, "probability": 10},
    {"reward": "Goods", "amount": 30, "probability": 10},
    {"reward": "Arrow", "amount": 10, "probability": 5},
    {"reward": "ActualIngot", "amount": 2, "probability": 5},
    {"reward": "ActualIngot", "amount": 1, "probability": 10},
    {"reward": "BuildingBlocks", "amount": 50, "probability": 10},
    {"reward": "TNT", "amount": 1, "probability": 10},
    {"reward": "Arrow", "amount": 5, "probability": 15},
    {"reward": "Coal", "amount": 5, "probability": 10},
    {"reward": "Emerald", "amount": 30, "probability": 10}]})";

// Three levels deep: a screen holds types, and a type holds offers. Types and offers have a
// priority and an interval of their own, while "capping" and "on" belong to the offer alone.
// Priorities can repeat among the types of a screen, as on "Main", where three types have 1, so a
// priority cannot serve as a key. The listed order need not follow the priority either: the
// boosters are listed as 1, 3, 2. `PrepareData` does not parse this text.
const char* const RemoteConfigValues::OFFER_PARAMS = R"({"Offers": [
    {"screen": "Furnace", "types": [
      {"type": "PremiumItems", "priority": 1, "interval": 300, "offers": [
        {"id": "premium_furnace", "priority": 1, "interval": 300, "capping": 3, "on": true}]}]},
    {"screen": "Crafting_Table", "types": [
      {"type": "Lootbox", "priority": 1, "interval": 20, "offers": [
        {"id": "craft_chest", "priority": 1, "interval": 300, "capping": 2, "on": true}]}]},
    {"screen": "Brew", "types": [
      {"type": "PremiumItems", "priority": 1, "interval": 0, "offers": [
        {"id": "premium_brewing", "priority": 1, "interval": 300, "capping": 3, "on": true}]},
      {"type": "Lootbox", "priority": 2, "interval": 300, "offers": [
        {"id": "alchemy_chest", "priority": 1, "interval": 0, "capping": 0, "on": false}]}]},
    {"screen": "Main", "types": [
      {"type": "Booster", "priority": 2, "interval": 0, "offers": [
        {"id": "attack_booster", "priority": 1, "interval": 0, "capping": 2, "on": true},
        {"id": "gold_booster", "priority": 3, "interval": 0, "capping": 2, "on": true},
        {"id": "mine_booster", "priority": 2, "interval": 0, "capping": 2, "on": true}]},
      {"type": "OfflineBonus", "priority": 1, "interval": 0, "offers": [
        {"id": "offline_bonus", "priority": 1, "interval": 60, "capping": 9999, "on": false}]},
      {"type": "Lootbox", "priority": 1, "interval": 300, "offers": [
        {"id": "archery_chest", "priority": 1, "interval": 100, "capping": 10, "on": true}]},
      {"type": "Supersale", "priority": 1, "interval": 7200, "offers": [
        {"id": "dragonslayer_chest_sale2", "priority": 1, "interval": 86400, "capping": 2, "on": true},
        {"id": "emerald_chest_sale2", "priority": 2, "interval": 86400, "capping": 2, "on": true},
        {"id": "emerald_mine_sale2", "priority": 3, "interval": 86400, "capping": 2, "on": true},
        {"id": "emeralds_cache_sale2", "priority": 4, "interval": 86400, "capping": 2, "on": true},
        {"id": "emeralds_pouch_sale2", "priority": 5, "interval": 86400, "capping": 2, "on": true},
        {"id": "royal_treasury_sale2", "priority": 6, "interval": 86400, "capping": 2, "on": true}]}]},
    {"screen": "Tasks", "types": [
      {"type": "DoubleReward", "priority": 1, "interval": 0, "offers": [
        {"id": "task_x2", "priority": 1, "interval": 300, "capping": 9999, "on": true}]}]},
    {"screen": "Village", "types": [
      {"type": "ShopSale", "priority": 1, "interval": 120, "offers": [
        {"id": "building_blocks", "priority": 1, "interval": 20, "capping": 9999, "on": false}]}]}]})";

// The map is built at the first call and then shared, so the returned reference stays valid for
// the rest of the run. A key that is missing here has no fallback: without a remote value it reads
// as empty text, as 0 and as false. A new key therefore needs a line here unless those are the
// wanted values.
const QMap<QString, QString>& RemoteConfigValues::Defaults() {
    using Keys = RemoteConfigKeys;
    // Everything is text, since the getter picks the type. "true" reads as true, and also as 1
    // through the numeric getters. A fraction such as "0.5" needs the double or float getter, as
    // the whole-number ones cut it to 0, and "-1" would become 0 through the byte getter. Numeric
    // defaults must themselves be readable numbers, because nothing but 0 stands behind them. Some
    // switches are inverted: "true" for `ARCHERY_CHEST_OFF` means that the chest is off.
    static const QMap<QString, QString> kDefaults{
        {Keys::CONSENT_ENABLED, "true"},
        {Keys::IAP_ALTERNATIVES_KEY, IAP_ALTERNATIVES_VALUES},
        {Keys::EMERALDS_PRICES_KEY, EMERALD_PRICES},
        {Keys::IAP_SHOP_MODE, "0"},
        {Keys::IAP_EMERALD_COLOR, "0"},
        {Keys::INT_MIN_INTERVAL, "120"},
        {Keys::INT_LEVEL_START, "9"},
        {Keys::INT_DRAGON_CHEST, "true"},
        {Keys::INT_MENU_BUTTON, "true"},
        {Keys::INT_GAME_RETURN, "false"},
        {Keys::INT_BOSS_WIN, "false"},
        {Keys::INT_CRAFT_BUTTON, "false"},
        {Keys::IDFA_ASK, "true"},
        {Keys::IDFA_PLACEMENT, "2"},
        {Keys::IMPR_FURNACE_START, "0"},
        {Keys::IMPR_FURNACE_FREQ, "15"},
        {Keys::IMPR_BREWING_START, "0"},
        {Keys::IMPR_BREWING_FREQ, "2"},
        {Keys::BOOSTER_POPUP_LVL, "9999"},
        {Keys::BOOSTER_POPUP_FREQ, "50"},
        {Keys::BOOSTER_POPUP_LIST, BOOSTER_LIST_DEFAULTS},
        {Keys::BOOSTER_POPUP_LIMIT, "2"},
        {Keys::RV_RETURN_X2, "1"},
        {Keys::RV_RETURN_INTERVAL, "60"},
        {Keys::TASK_X2_BLOCK, "9999"},
        {Keys::TASK_X2_INTERVAL, "300"},
        {Keys::PREMIUM_ISLANDS_ON, "false"},
        {Keys::PREMIUM_ISLANDS_FORCE_OFF, "false"},
        {Keys::CLCTBL_ORDER_ON, "true"},
        {Keys::CLCTBL_ORDER_FORCE_ON, "false"},
        {Keys::BLOCKS_OFFER, "0"},
        {Keys::BLOCKS_OFFER1_MODE, "0"},
        {Keys::BLOCKS_OFFER1_COEF, "1"},
        {Keys::BLOCKS_OFFER1_INTERVAL, "120"},
        {Keys::BLOCKS_OFFER2_INTERVAL, "2"},
        {Keys::BLOCKS_OFFER2_BUILDEND, "-1"},
        {Keys::ALCHEMY_CHEST_ON, "false"},
        {Keys::ALCHEMY_CHEST_LOOT, ALCHEMY_CHEST_LOOT_DEAFULTS},
        {Keys::ALCHEMY_CHEST_LVL_START, "5"},
        {Keys::ALCHEMY_CHEST_OFFER_START, "0"},
        {Keys::ALCHEMY_CHEST_OFFER_FQ, "15"},
        {Keys::ENERGY_ON, "false"},
        {Keys::ENERGY_MAX_VALUE, "500"},
        {Keys::ENERGY_START_POINT, "0"},
        {Keys::ENERGY_RESTORE_COUNT, "1"},
        {Keys::ENERGY_RESTORE_INTERVAL, "15"},
        {Keys::ENERGY_SUBSCRIPTION, IAPProductId::energy_main_subscription},
        {Keys::FIRST_ENERGY_ADD_MODE, "0"},
        {Keys::ENERGY_ADD_MODE, "1"},
        {Keys::POPUP_SUBSCRIPTION_ENERGY, "0"},
        {Keys::ENERGY_ADD_VIEW_MODE, "0"},
        {Keys::CRAFT_CHEST_ON, "false"},
        {Keys::CRAFT_CHEST_LOOT, CRAFT_CHEST_LOOT_DEAFULTS},
        {Keys::CRAFT_CHEST_LVL_START, "5"},
        {Keys::CRAFT_CHEST_OFFER_START, "0"},
        {Keys::CRAFT_CHEST_OFFER_FQ, "15"},
        {Keys::ARCHERY_CHEST_OFF, "true"},
        {Keys::ARCHERY_CHEST_LOOT, ARCHERY_CHEST_LOOT_DEAFULTS},
        {Keys::ARCHERY_CHEST_START, "5"},
        {Keys::ARCHERY_CHEST_MERGE_INTERVAL, "50"},
        {Keys::ARCHERY_CHEST_SALE_TIME, "7200"},
        {Keys::ARCHERY_CHEST_SALE, "false"},
        {Keys::OFFER_MIN_INTERVAL, "2"},
        {Keys::OFFER_INACTIVITY_INTERVAL, "0.5"},
        {Keys::OFFER_PARAMS, OFFER_PARAMS},
        {Keys::RW_CHEST_START_LVL, "5"},
        {Keys::RW_CHEST_PRIZES, RW_CHEST_PRIZES_DEFAULTS},
        {Keys::RW_CHEST_FREQ, "20"},
        {Keys::RW_CHEST_CAP, "2"},
        {Keys::SUPERSALE_START, "0"},
        {Keys::DRAGON_CHEST_SPAWN_LVL, "10"},
        {Keys::DRAGON_CHEST_ONFIELD_DURATION, "300"},
        {Keys::DRAGON_CHEST_OUTFIELD_DURATION, "1800"},
    };
    // Returned by reference, so the many lookups do not copy the map; callers cannot change it.
    return kDefaults;
}

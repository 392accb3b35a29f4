/*
 * Supplies the rows of the cheat lists, partly from fixed tables and partly from the item
 * catalogue and the merge ladder. A list is used in two parallel forms, the texts shown and the
 * values behind them, and a row's index is what links the two. The functions that derive one form
 * from the other therefore keep one row per entry, separators included. A separator is a null
 * pointer among items and FILLER_STR among texts.
 */
#include "devtools/cheats/CheatRoster.h"

#include "field/ladder/MergeController.h"
#include "items/model/ItemSO.h"
#include "items/model/ItemsUtils.h"

namespace {

// These entries only stand for a balance, a station or a trade; in the chest they would be junk.
bool IsStandIn(const ItemSO& item) {
    // Matched by asset name, which need not be the text in `resources`: experience is
    // "ExperienceItem" here and "Experience" there.
    static const QStringList balances{"ExperienceItem", "Goods", "Building Blocks", "Emeralds"};
    return balances.contains(item.name) || item.type == ItemSO::Type::Button || item.type == ItemSO::Type::Chest;
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything.
QList<ItemSO*> GroupedByType(bool (*belongs)(const ItemSO&)) {
    // QMap iterates in key order, so the groups follow the order of the Type values, while the
    // items in a group keep their catalogue order.
    QMap<ItemSO::Type, QList<ItemSO*>> groups;
    for (ItemSO* item : ItemsUtils::Instance()->items) {
        if (belongs(*item))
            groups[item->type].append(item);
    }
    QList<ItemSO*> rows;
    for (const QList<ItemSO*>& group : std::as_const(groups)) {
        // Separators go between groups, not before the first or after the last. Two items of one
        // type and one of the next give four rows: item, item, null, item.
        if (!rows.isEmpty())
            rows.append(nullptr);
        rows += group;
    }
    return rows;
}

} // namespace

namespace CheatRoster {

// GridstashCheatMenu::AddResource compares the chosen row with these very texts, so a renamed row
// would match no branch there and add nothing.
const QStringList resources{"Experience", "Gold", "Building Blocks", "Emeralds", "Goods"};

// Apart from the separator, a row's text is passed unchanged to CollectionsController::OpenItems.
// The first row is also the panel's initial choice.
const QStringList collections{
    "All",         "Blocks",          "Monsters",       "Items",         "Stickers",       FILLER_STR,
    "Ingredients", "Craftable Items", "Meltable Items", "Brewing Items", "Story Stickers", "Blocks Stickers"};

// These are keys as well as labels: the chosen text is used to look up the monster's preset and
// its defeat count, so a change of spelling changes what is looked up.
const QStringList monsters{"zombie",
                           "skeleton",
                           "spider",
                           "slug",
                           "creeper",
                           "magma_cube",
                           "blaze",
                           "piglin",
                           "drowned",
                           "cave_spider",
                           "guardian",
                           "ghast",
                           "ravager",
                           "vex",
                           "cryomancer",
                           "jungle_abomination",
                           "redstone_monstosity",
                           "wicked_wraith",
                           "enderman",
                           "nameless",
                           "wither",
                           "warden"};

// The formats are filled with 1 and 2: "1st Garden LVL {0}" becomes "1st Garden LVL 1". The
// spelling of the level part differs from row to row, so a format cannot be derived from the name
// shown. The panel's "all" row goes through exactly this table.
const Table technicalVillage{
    {"Garden 1", "1st Garden LVL {0}"},
    {"Garden 2", "2nd Garden LVL {0}"},
    {"Garden 3", "3rd Garden LVL {0}"},
    {"Farm 1", "1st Farm LVL {0}"},
    {"Farm 2", "2nd Farm LVL {0}"},
    {"Farm 3", "3rd Farm LVL {0}"},
    {"Plowman Hut", "Gardeners House Lvl {0}"},
    {"Farmer House", "Farmers House Lvl {0}"},
    {"Warehouse", "Warehouse Level {0}"},
    {"Coal Burner", "Coal Burner Lvl {0}"},
    {"Blacksmith House", "Blacksmith Lvl {0}"},
    {"Carpenter House", "Carpenter Lvl {0}"},
    {"Miner House", "Miner Lvl {0}"},
    {"Library", "Library Level {0}"},
    {"Port", "Seaport Level {0}"},
    {"Swordsman House", "Swordsmans House Level {0}"},
    {"Warrior House", "Warriors House Level {0}"},
    {"Builder House", "Builders House Level {0}"},
    {"Cartographer House", "Cartographers House Level {0}"},
    {"Hunter House", "Hunters House Level {0}"},
    {"Townhall", "Townhall Level {0}"},
    {"Lighthouse", "Lighthouse Level {0}"},
};

// Kept apart from the table above so that the "all" row leaves these alone; they are changed one
// at a time.
const Table premiumVillage{
    {"GC Bridge", "GC Bridge Level {0}"},
    {"TRE Bridge", "TRE Bridge Level {0}"},
    {"Inventors House", "Inventors House Lvl {0}"},
    {"Mansion", "Mansion Level {0}"},
    {"Master Archers House", "Master Archers House Lvl {0}"},
    {"Market", "Market Lvl {0}"},
    {"Wizards House", "Wizards House Level {0}"},
};

// Filled with stage numbers that start at 0, so the first stage of the mill is "Mill Lvl 0".
const Table collectibleBuildingMapping{
    {"Apiary", "Apiary Lvl {0}"},
    {"Armory", "Armory Lvl {0}"},
    {"Dragon Column", "DragonColumn Lvl {0}"},
    {"End Portal", "EndPortal Lvl {0}"},
    {"Heaven Portal", "HeavenPortal Lvl {0}"},
    {"Hell Furnace", "Hellfurnace Lvl {0}"},
    {"Hell Portal", "Hellportal Lvl {0}"},
    {"Kailyard", "Kailyard Lvl {0}"},
    {"LavaSource", "LavaSource Lvl {0}"},
    {"Mill", "Mill Lvl {0}"},
    {"MuchHouse", "MuchHouse Lvl {0}"},
    {"Pedestal", "Pedestal Lvl {0}"},
    {"Ruins", "Ruins Lvl {0}"},
    {"SeaFort", "SeaFort Lvl {0}"},
    {"Statue", "Statue Lvl {0}"},
    {"WatchTower", "WatchTower Lvl {0}"},
};

// The panel finds an offer by the name shown and takes the first match, so the names of real
// offers must differ from one another. The two separator rows look the same in the list, since an
// empty name is shown as FILLER_STR, and the panel turns both away before the search.
const Table offersMapping{
    {"Mystery Chest", "mystery_chest"},
    {"Dragon Slayer Chest", "dragon_chest"},
    {"Enigma chest", "enigma_chest"},
    {"", FILLER_STR},
    {"Disable compulsory ads", "disable_ads"},
    {"Premium Furnace", "premium_furnace"},
    {"Premium Brewing", "premium_brewing"},
    {"Craftsman Chest", "craft_chest"},
    {"Alchemy Chest", "alchemy_chest"},
    {"Archery Chest", "archery_chest"},
    {"Attack Booster", "attack_booster"},
    {"Gold Booster", "gold_booster"},
    {"Mine Booster", "mine_booster"},
    {"Offline Bonus", "offline_bonus"},
    {"Task x2", "task_x2"},
    {"Building Blocks MG1", "building_blocks1"},
    {"Building Blocks MG2", "building_blocks2"},
    {FILLER_STR, FILLER_STR},
    {"Dragonslayer Chest SuperSale", "dragonslayer_chest_sale2"},
    {"Emerald Chest SuperSale", "emerald_chest_sale2"},
    {"Emerald Mine SuperSale", "emerald_mine_sale2"},
    {"Emeralds Cache SuperSale", "emeralds_cache_sale2"},
    {"Emeralds Pouch SuperSale", "emeralds_pouch_sale2"},
    {"Royal Treasury SuperSale", "royal_treasury_sale2"},
};

// An empty name still yields a row; leaving it out would shift the rows after it against the
// table.
QStringList Names(const Table& table) {
    QStringList names;
    for (const Entry& entry : table)
        names.append(entry.name.isEmpty() ? FILLER_STR : entry.name);
    return names;
}

// Row n here belongs to row n of Names for the same table.
QStringList Values(const Table& table) {
    QStringList values;
    for (const Entry& entry : table)
        values.append(entry.value);
    return values;
}

// A null entry becomes a separator text, so an index chosen in the list also fits the list of
// items.
QStringList Names(const QList<ItemSO*>& items) {
    QStringList names;
    for (const ItemSO* item : items)
        names.append(item ? item->name : FILLER_STR);
    return names;
}

QList<ItemSO*> Items() {
    return GroupedByType([](const ItemSO& item) { return !item.IsEquipment() && !item.IsBlock() && !IsStandIn(item); });
}

QList<ItemSO*> Armor() {
    return GroupedByType([](const ItemSO& item) { return item.IsEquipment(); });
}

// Follows the order of the ladder's presets, without grouping or separators.
QList<ItemSO*> Blocks() {
    QList<ItemSO*> blocks;
    for (const MergePreset& rung : MergeController::Instance()->GetPresets())
        blocks.append(rung.Item);
    return blocks;
}

} // namespace CheatRoster

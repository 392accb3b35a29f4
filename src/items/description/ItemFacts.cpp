/*
 * Builds the rows and blocks of a description from an item's bonuses, enchantment, potion upgrade
 * and products. Each list is made of plain maps that QML reads by key, so the key names are part
 * of the contract with it. A block with nothing to say is left out instead of being added empty,
 * and ContentHeight relies on that, since it counts blocks to size the content.
 */
#include "items/description/ItemFacts.h"

#include "core/progress/UserProgress.h"
#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "items/model/Enchantment.h"
#include "items/model/Item.h"
#include "items/model/PotionBonus.h"

namespace {

using Bonus = ItemBonus::BonusType;

// Both are keys for GetBuildingState, so they must match the names that the progress uses.
constexpr auto archerHouseLvl1 = "Master Archers House Lvl 1";
constexpr auto archerHouseLvl2 = "Master Archers House Lvl 2";

QVariantMap Line(const QString& name, const QString& icon, const QString& text) {
    return {{"name", name}, {"icon", icon}, {"text", text}};
}

// Gives 0 when the item has no such bonus, and the first value when it has several.
float FirstValue(const ItemSO& item, Bonus type) {
    const auto found = std::ranges::find(item.bonuses, type, &ItemBonus::type);
    return found == item.bonuses.end() ? 0 : found->value;
}

// Only the last of several is told.
QString SpecialEffect(const ItemSO& item) {
    // These two kinds hold a fraction and are told as a percentage: 0.25 is passed to the text as
    // 25. The others go in as they are.
    constexpr float kPercent = 100;
    QString text;
    for (const ItemBonus& bonus : item.bonuses) {
        // Relies on the order of the enum: a kind declared between these two counts as a special
        // effect.
        if (bonus.type < Bonus::MergeExp || bonus.type > Bonus::AddBuildingBlocks)
            continue;
        const bool fraction = bonus.type == Bonus::RandomBoxProbability || bonus.type == Bonus::DecreaseMonsterHP;
        text = Translated(bonus.localizationKey, fraction ? bonus.value * kPercent : bonus.value);
    }
    return text;
}

// Empty unless the item is a bow and the first level is built, and InfoBlocks then drops the
// block. The second level only changes which text is told.
QString ArcherHouseHint(const ItemSO& item) {
    const auto isBuilt = [](const char* level) { return UserProgress::Current()->GetBuildingState(level).isBuilt; };
    if (item.type != ItemSO::Type::Bow || !isBuilt(archerHouseLvl1))
        return {};
    return Translated(isBuilt(archerHouseLvl2) ? "Village.MasterArcherHouseDescShort1"
                                               : "Village.MasterArcherHouseDescShort")
        .toUpper();
}

} // namespace

QString ItemFacts::Captioned(const QString& captionKey, const QString& value) {
    return Format("{0}: {1}", Localization::Translate(captionKey).toUpper(), value);
}

QVariantList ItemFacts::Stats(const ItemSO& item) {
    QVariantList rows;
    const auto add = [&](const char* name, const char* icon, const char* captionKey, const QString& value) {
        rows.append(Line(name, icon, Captioned(captionKey, value)));
    };
    // Rows come in the order of the item's bonuses, and a kind that occurs twice gives two rows.
    for (const ItemBonus& bonus : item.bonuses) {
        const QString value = ToText(bonus.value);
        if (bonus.type == Bonus::ReduceTap)
            add("miningStat", "icons/pickaxe", "ItemsPopup.Mining", value);
        if (bonus.type == Bonus::Damage)
            add("damageStat", "icons/sword", "ItemsPopup.Damage", value);
        if (bonus.type == Bonus::CritChance)
            add("critChanceStat", "icons/star", "ItemsPopup.CritChance", value);
        // The multiplier is told as the damage it leads to, rounded up: damage 7 with a multiplier
        // of 1.5 is 10.5, shown as 11. Damage is looked up in the whole list, so it may stand
        // after this bonus; without one the row shows 0.
        if (bonus.type == Bonus::CritMultiplier)
            add("critDamageStat", "icons/damage", "ItemsPopup.CritDamage",
                ToText(std::ceil(FirstValue(item, Bonus::Damage) * bonus.value)));
        if (bonus.type == Bonus::DefaultBlockLevelBonus)
            add("blockLevelStat", "icons/block_level", "ItemsPopup.BlockLevel", TextUtils::GetSignedValue("+", value));
    }
    // Levels count from 0 but are shown from 1.
    if (item.IsBlock())
        add("levelStat", "icons/block_level", "ItemsPopup.Level", ToText(item.level + 1));
    // Takes the first bonus whatever its type; value(0) gives a default one if the list is empty,
    // where an index would read out of range.
    if (item.type == ItemSO::Type::Artefact)
        add("artefactDamageStat", "icons/damage", "ItemsPopup.Damage", ToText(item.bonuses.value(0).value));
    return rows;
}

// Prefers the long description and falls back to the ordinary one. The colour is replaced in the
// translated text, so it works only where a translation spells the tag exactly so.
QString ItemFacts::Effect(const ItemSO& potion) {
    const QString& longKey = potion.localizationLongDescriptionKey;
    return Translated(longKey.isEmpty() ? potion.localizationDescriptionKey : longKey)
        .replace("color=white", "color=#FDB424");
}

QVariantList ItemFacts::InfoBlocks(const Item& item) {
    QVariantList blocks;
    const auto add = [&](const char* name, const char* icon, const QString& text) {
        if (!text.isEmpty())
            blocks.append(Line(name, icon, text));
    };
    if (item.enchantment)
        add("enchantment", "icons/enchanting", Translated(item.enchantment->LocalizationKey));
    add("specialEffects", "icons/star", SpecialEffect(*item.itemSO));
    if (item.potionBonus)
        add("potionEffects", "icons/potion",
            Translated(item.potionBonus->localizationKey, item.potionBonusValue).toUpper());
    add("archerHouse", "icons/bow", ArcherHouseHint(*item.itemSO));
    return blocks;
}

QVariantList ItemFacts::CraftBlocks(const ItemSO& item) {
    QVariantList blocks;
    // Most items lack some of these uses, so a heading without rows is skipped.
    const auto add = [&](const char* name, const char* icon, const char* titleKey, const QList<ItemSO*>& products) {
        QVariantList rows;
        for (const ItemSO* product : products)
            rows.append(Line(product->name, product->itemSprite, product->Title().toUpper()));
        if (!rows.isEmpty())
            blocks.append(QVariantMap{{"name", name}, {"icon", icon}, {"title", Translated(titleKey)}, {"rows", rows}});
    };
    add("Melting", "icons/furnace", "ItemsPopup.MeltsInto", item.meltingItems);
    add("Crafts", "icons/workbench", "ItemsPopup.CraftsInto", item.craftingItems);
    add("Brewing", "icons/brewing", "ItemsPopup.BrewsInto", item.brewingItems);
    return blocks;
}

// With no info blocks, each craft block adds its heading and rows up to a limit, reached at 5
// rows. Blocks of 2 and 8 rows add 250 and 400, which makes 1350 in all.
int ItemFacts::ContentHeight(const QVariantList& infoBlocks, const QVariantList& craftBlocks) {
    constexpr int kBare = 700;
    constexpr int kInfoBlock = 200;
    constexpr int kCraftHeading = 150;
    constexpr int kCraftRow = 50;
    constexpr int kLongestCraftBlock = 400;

    // Info blocks decide alone: two of them give 1100, however many craft blocks there are.
    if (!infoBlocks.isEmpty())
        return kBare + kInfoBlock * static_cast<int>(infoBlocks.size());
    int height = kBare;
    for (const QVariant& block : craftBlocks) {
        const auto rows = static_cast<int>(block.toMap()["rows"].toList().size());
        height += std::min(kCraftHeading + kCraftRow * rows, kLongestCraftBlock);
    }
    return height;
}

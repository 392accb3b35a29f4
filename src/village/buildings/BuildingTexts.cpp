/*
 * Composes the titles and benefit lines shown for building levels. A plain level is looked up in
 * the village layout, which knows its site, its place among the site's levels and the work it does
 * there; bonuses come from the presets instead. Badges and wares are written as sprite tags inside
 * the text.
 */
#include "village/buildings/BuildingTexts.h"

#include "core/text/TextUtils.h"
#include "engine/DateTime.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "village/VillageLayout.h"
#include "village/VillageProgress.h"
#include "village/bonuses/VillageBonusCollection.h"
#include "village/bonuses/VillageBonusController.h"

namespace {

QString Wares(const QList<VillageTradeInfo*>& trades) {
    QStringList pictures;
    // Trades that share a sign sprite would repeat the picture, so duplicates are dropped and the
    // first of each keeps its place.
    for (const VillageTradeInfo* trade : trades)
        pictures.append(Format("<sprite=\"{0}\">", trade->SignSprite()));
    pictures.removeDuplicates();
    return pictures.join(' ');
}

QStringList Bonuses(const BuildingInfo& level) {
    QStringList lines;
    for (const VillageBonusPreset& preset : VillageBonusController::Presets()) {
        for (const VillageBuildingBonusInfo& info : {preset.buldingLvl1, preset.buldingLvl2}) {
            // Levels are compared by address, so the caller must pass the loaded asset itself and
            // not a copy. The same holds for the searches in Title and Benefit.
            if (info.building == &level)
                lines.append(Translated("VillageBonus." + EnumName(info.bonus), info.value));
        }
    }
    return lines;
}

} // namespace

QString BuildingTexts::Title(const BuildingInfo& level) {
    const BuildingSite& site = *VillageLayout::Get().SiteOf(&level);
    // Counts the levels before this one: the first has 0 and gets no badge, the third has 2 and
    // gets "lvl3".
    const auto below = std::ranges::find(site.levels, &level, &SiteLevel::buildingInfo) - site.levels.begin();
    return Localization::Translate(site.locTitle) + (below > 0 ? LevelTag(static_cast<int>(below) + 1) : "");
}

QString BuildingTexts::Benefit(const BuildingInfo& level) {
    const BuildingSite& site = *VillageLayout::Get().SiteOf(&level);
    // The level has to be listed at its site, because the search result is dereferenced directly.
    const SiteLevel& work = *std::ranges::find(site.levels, &level, &SiteLevel::buildingInfo);
    QStringList lines = Bonuses(level);
    if (work.productionAmount > 0) {
        // The village-wide bonus is added only to levels that produce something themselves.
        const int harvest = work.productionAmount + VillageProgress::Instance()->additionalGoodsBonus;
        lines.append(
            Translated("Village.Produces", harvest, static_cast<float>(work.productionPeriod / kSecondsPerMinute)));
    }
    if (work.maxGoodsAmount > 0)
        lines.append(Translated("Village.Stores", work.maxGoodsAmount));
    // The button's name completes the translation key, so each unlockable button needs a text of
    // its own.
    if (!work.unlocksButton.isEmpty())
        lines.append(Translated("Village.Unlocks" + work.unlocksButton));
    if (!work.trades.isEmpty())
        lines.append(Translated("Village.Sells", Wares(work.trades)));
    return lines.join('\n');
}

QString BuildingTexts::Benefit(const CollectibleBuildingInfo& stage) {
    // Stages count from 0 in the data, so stage 0 is shown as 1.
    return Translated("Village.Bonus", stage.level + 1);
}

QString BuildingTexts::LevelTag(int number) {
    return Format(" <sprite=\"LevelsAsset\" name=lvl{0}>", number);
}

QString BuildingTexts::FinalLevelTag(int number) {
    return Format(" <sprite=\"LevelsAsset\" name=flvl{0}>", number);
}

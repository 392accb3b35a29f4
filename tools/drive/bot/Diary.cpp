/*
 * Records when the bot reached each level and ended the first run, and turns that into a JSON
 * report together with figures read from the game at that moment. Look has to be called regularly
 * during play, since a time is only as exact as the call that notices it. Both Look and Report
 * need a loaded game.
 */
#include "drive/bot/Diary.h"

#include "drive/bot/Facts.h"
#include "field/stats/PlayerExperience.h"
#include "items/equipment/CharacterManager.h"
#include "items/equipment/EquipSlot.h"
#include "quests/story/StoryQuestController.h"
#include "village/VillageLayout.h"
#include "village/buildings/BuildingInfo.h"
#include "village/buildings/CollectibleBuildingInfo.h"

#include <QJsonArray>

using namespace Facts;

namespace {

QJsonObject ToJson(const QMap<QString, int>& counts) {
    QJsonObject object;
    for (const auto [name, count] : counts.asKeyValueRange())
        object[name] = count;
    return object;
}

// Counts levels and not sites: a site with three levels, one of them built, adds 2. Building sites
// that name an island are left out, while collectible ones all count.
int FreeLevelsToBuild() {
    int left = 0;
    for (const BuildingSite& site : VillageLayout::Get().buildings) {
        for (const SiteLevel& level : site.levels)
            left += site.island.isEmpty() && !level.buildingInfo->IsBuilt() ? 1 : 0;
    }
    for (const CollectibleSite& site : VillageLayout::Get().collectibleBuildings) {
        for (const CollectibleBuildingInfo* stage : site.levels)
            left += stage->IsBuilt() ? 0 : 1;
    }
    return left;
}

int ChaptersToTell() {
    return static_cast<int>(std::ranges::count_if(StoryQuestController::Instance()->GetQuests(),
                                                  [](const StoryQuest* chapter) { return !chapter->IsFinished(); }));
}

QJsonArray Gear() {
    QJsonArray gear;
    for (const EquipSlot* slot : std::as_const(*CharacterManager::EquipSlots)) {
        // An empty slot is skipped, so the list may be shorter than the number of slots. Trimming
        // removes the space left by a piece without an enchantment.
        if (const Item& piece = slot->currentItem)
            gear.append((piece.itemSO->name + ' ' + piece.EnchantId()).trimmed());
    }
    return gear;
}

} // namespace

void Diary::Look(double now) {
    // The index is the level, and level 0 is put at time 0. Several levels gained since the last
    // look share one time: with two entries and a best level of 3 at second 50, both 2 and 3 get
    // 50. Times already noted are never changed.
    while (secondsToLevel_.size() <= BestRung())
        secondsToLevel_.append(secondsToLevel_.isEmpty() ? 0 : now);
    if (!firstRunEnded_ && Progress().TutorialPassed())
        firstRunEnded_ = now;
}

QJsonObject Diary::Report() const {
    QJsonArray times;
    for (const double seconds : secondsToLevel_)
        times.append(qRound(seconds));
    // A first run that has not ended is reported as null, which keeps it apart from one that ended
    // at second 0.
    return {{"maxOpenLevel", BestRung()},
            {"secondsToLevel", times},
            {"secondsToEndFirstRun", firstRunEnded_ ? QJsonValue(qRound(*firstRunEnded_)) : QJsonValue()},
            {"experienceLevel", Game().Experience().MaxExpirienceLevel()},
            {"merges", Progress().MergeCount()},
            {"monsters", qint64{Progress().SwordKillTotal()} + Progress().BowKilledTotal()},
            {"mineBlasts", Progress().MineExplotionTotal()},
            {"contracts", Progress().ContractsTotal()},
            {"buildingsLeft", FreeLevelsToBuild()},
            {"chaptersLeft", ChaptersToTell()},
            {"gear", Gear()},
            {"chores", ToJson(chores_)},
            {"stumbles", ToJson(stumbles_)}};
}

/*
 * Keeps the live state of the village in step with the saved progress and reacts when a level is
 * built. Awake gathers the levels from VillageLayout, InitState copies the saved state into them
 * and into VillageBalances, and Listen then subscribes to their events. From there a setter or a
 * level changes a live value, its event fires, and a handler here hands the new value to
 * UserProgress. The lists hold pointers to the layout's own level objects, so the popups and map
 * buildings that read the layout see the same state.
 */
#include "village/VillageProgress.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Log.h"
#include "engine/Saturating.h"
#include "engine/SavedNames.h"
#include "quests/tasks/QuestController.h"
#include "village/VillageBalances.h"
#include "village/VillageGameState.h"
#include "village/VillageLayout.h"
#include "village/bonuses/VillageBonusController.h"
#include "village/production/GoodsProductionBehaviour.h"

#include <QRegularExpression>

namespace {

// An asset name is a type and a level, with one of these words between them: "1st Farm LVL 2".
constexpr auto delimiterChars = "lvl|Lvl|LVL|Level";

// Splits the name at the level word and reports both halves. "1st Farm LVL 2" gives "1st Farm "
// and " 2", reported as type "1stFarm" and level 2.
void ReportStructure(const QString& name) {
    const QStringList pieces = name.split(QRegularExpression(delimiterChars), Qt::SkipEmptyParts);
    bool isNumber = false;
    // value(1) yields an empty string when the name has no level word, so the conversion fails and
    // the name is logged instead of reported. Past that check there are at least two pieces, which
    // is what lets first() be called below.
    const int level = pieces.value(1).toInt(&isNumber);
    if (!isNumber)
        return Log::Error("error parsing {0}", name);
    const QString type = pieces.first().trimmed().remove(' ');
    Log::Info("Built: {0}, {1}", type, level);
    SkyconfInitializer::LogEvent(SkyconfEventKeys::BuildStructure, {{"Type", type}, {"Level", level}});
}

// A saved building that this village lacks stays in the document, for a build that has it, and is said in the log.
template <class Entry, class Level> void TellUnknown(const QList<Entry>& saved, const QList<Level*>& levels) {
    // Names are the only link between a saved entry and a level, so renaming an asset makes its
    // old entry show up here as unknown.
    QSet<QString> seen;
    for (const Level* level : levels)
        seen.insert(level->name);
    for (const Entry& entry : saved) {
        if (!seen.contains(entry.name))
            Saved::Unknown("building", entry.name);
    }
}

} // namespace

// The first load comes before the listening, so it neither writes the balances back nor announces a level that it
// completes.
void VillageProgress::Awake() {
    // The lists must be full before InitState and Listen, since both walk them.
    // VillageBonusController groups its stages from collectibleBuildings as well, so it has to
    // wake after this.
    const VillageLayout& layout = VillageLayout::Get();
    for (const BuildingSite& site : layout.buildings) {
        for (const SiteLevel& level : site.levels)
            buildings.append(level.buildingInfo);
    }
    for (const CollectibleSite& site : layout.collectibleBuildings)
        collectibleBuildings += site.levels;
    // These are only checked for completion in OnBuilt. Loading, saving and counting go through
    // the other two lists.
    achievementBuildings = layout.achievementBuildings;

    TellUnknown(UserProgress::Current()->buildings, buildings);
    TellUnknown(UserProgress::Current()->collectibleBuildings, collectibleBuildings);
    InitState();
    Listen();
}

// May run again once Listen has subscribed, as after a progress reset. The handlers are then live,
// and a balance that changes here is handed back to the progress it was just read from.
void VillageProgress::InitState() {
    UserProgress* progress = UserProgress::Current();
    SetBuildingBlocks(progress->BuildingBlocks());
    SetGoods(progress->Goods());
    SetEmeralds(progress->Emeralds());

    for (BuildingInfo* level : std::as_const(buildings)) {
        const auto saved = progress->GetBuildingState(level->name);
        // The state is assigned directly, without an event, so UpdateBuildingState has to follow
        // to bring the level in line with it. BricksInPlay filters the saved count first.
        level->buildingState = {saved.isBuilt, level->BricksInPlay(saved.bricks)};
        level->UpdateBuildingState();
        // Bricks spent in an interrupted walkthrough could leave too few to start it again.
        if (level->CurrentBricksAmount() > 0 && !progress->VillageTutorialPassed())
            progress->SetVillageTutorialPassed(true);
    }
    for (CollectibleBuildingInfo* stage : std::as_const(collectibleBuildings)) {
        const auto saved = progress->GetCollectibleBuildingState(stage->name);
        stage->buildingState = {{saved.isBuilt, stage->BricksInPlay(saved.bricks)},
                                stage->ResourcesInPlay(saved.resources)};
        stage->UpdateBuildingState();
    }
    // The storage cap depends on which buildings stand, so it is worked out after the last level
    // is loaded. On the first load nothing listens to the levels yet, and this call is the only
    // one that sets it.
    VillageGameState::Instance()->UpdateMaxGoodsAmount();
}

// Called once, from Awake. A second call would subscribe the handlers again.
void VillageProgress::Listen() {
    VillageBalances::BricksAmount.OnChanged.Add(this, &VillageProgress::OnBricksChanged);
    VillageBalances::GoodsAmount.OnChanged.Add(this, &VillageProgress::OnGoodsChanged);
    VillageBalances::EmeraldsAmount.OnChanged.Add(this, &VillageProgress::OnEmeraldsChanged);
    GoodsProductionBehaviour::OnCollectProduct.Add(this, &VillageProgress::OnGoodsCollect);

    for (BuildingInfo* level : std::as_const(buildings)) {
        // Laying bricks and changing state are separate events, and both must reach the saved
        // progress, so one handler serves the two.
        const auto save = [this, level] { OnBuildingStateUpdate(*level); };
        level->onBuildingStateUpdate.Add(this, save);
        level->onBuildingProgressEvent.Add(this, save);
        level->onBuiltEvent.Add(this, [this, level] { OnBuilt(level->name); });
        // The last level decides for the whole building: with caps of 0 and 50 on its two levels,
        // both levels refresh the cap. SiteOf finds a site here because the levels were taken from
        // the layout.
        if (VillageLayout::Get().SiteOf(level)->levels.last().maxGoodsAmount > 0)
            level->onBuildingStateUpdate.Add(VillageGameState::Instance(), &VillageGameState::UpdateMaxGoodsAmount);
    }
    for (CollectibleBuildingInfo* stage : std::as_const(collectibleBuildings)) {
        const auto save = [this, stage] { OnCollectibleBuildingStateUpdate(*stage); };
        stage->onBuildingStateUpdate.Add(this, save);
        stage->onBricksProgressEvent.Add(this, save);
        stage->onResourcesProgressEvent.Add(this, save);
        stage->onBuiltEvent.Add(this, [this, stage] { OnBuilt(stage->name); });
    }
}

int VillageProgress::BuildingBlocks() const {
    return VillageBalances::BricksAmount.Value();
}

// Saves nothing itself. The write to UserProgress comes from OnBricksChanged, so it happens only
// once Listen has run. SetGoods and SetEmeralds work the same way.
void VillageProgress::SetBuildingBlocks(int amount) {
    VillageBalances::BricksAmount.SetValue(amount);
}

void VillageProgress::AddBuildingBlocks(int amount) {
    SetBuildingBlocks(SaturatingAdd(BuildingBlocks(), amount));
}

int VillageProgress::Goods() const {
    return VillageBalances::GoodsAmount.Value();
}

void VillageProgress::SetGoods(int amount) {
    VillageBalances::GoodsAmount.SetValue(amount);
}

void VillageProgress::AddGoods(int amount) {
    SetGoods(SaturatingAdd(Goods(), amount));
}

int VillageProgress::Emeralds() const {
    return VillageBalances::EmeraldsAmount.Value();
}

void VillageProgress::SetEmeralds(int amount) {
    // The floor sits in the setter so that AddEmeralds gets it too: 5 emeralds plus -8 gives -3,
    // which is stored as 0. Bricks and goods have no such floor here.
    VillageBalances::EmeraldsAmount.SetValue(std::max(0, amount));
}

void VillageProgress::AddEmeralds(int amount) {
    SetEmeralds(SaturatingAdd(Emeralds(), amount));
}

// The bonus is stored before the levels are refreshed, so that they are checked against the new
// prices. A level may become built during this call and set off OnBuilt.
void VillageProgress::SetBuildingCostBonus(float bonus) {
    buildingCostBonus = bonus;
    UpdateBuildingStates();
    UpdateCollectibleBuildingStates();
}

void VillageProgress::UpdateBuildingStates() {
    std::ranges::for_each(std::as_const(buildings), &BuildingLevel::UpdateBuildingState);
}

void VillageProgress::UpdateCollectibleBuildingStates() {
    std::ranges::for_each(std::as_const(collectibleBuildings), &BuildingLevel::UpdateBuildingState);
}

// Counts buildings rather than levels, because a building has one first level.
int VillageProgress::FreeBuildingsLvl1Count() const {
    return CountBuilt([](const BuildingLevel& level) { return level.isFirstLvl && !level.isPremium; });
}

int VillageProgress::FreeBuildingsCount() const {
    return CountBuilt([](const BuildingLevel& level) { return !level.isPremium; });
}

int VillageProgress::PremiumBuildingsCount() const {
    return CountBuilt([](const BuildingLevel& level) { return level.isPremium; });
}

// Counts levels, not buildings: a building with levels 1 and 2 both built adds 2 to
// FreeBuildingsCount but 1 to FreeBuildingsLvl1Count. The filter is a plain function pointer, so
// the lambdas passed in cannot capture anything.
int VillageProgress::CountBuilt(bool (*matches)(const BuildingLevel&)) const {
    const auto counts = [matches](const BuildingLevel* level) { return level->IsBuilt() && matches(*level); };
    return static_cast<int>(std::ranges::count_if(collectibleBuildings, counts) +
                            std::ranges::count_if(buildings, counts));
}

// Bonuses are worked out first, so that whoever hears OnBuildingComplite already finds the new
// ones in place.
void VillageProgress::OnBuilt(const QString& name) {
    VillageBonusController::Instance()->UpdateBonuses();
    OnBuildingComplite.Raise(name);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::VillageBuildingConstructed, {{"name", name}});
    // Both lists must be fully built, and an empty list counts as built. The check runs on each
    // build, so a level finished after both are complete makes the call again.
    if (std::ranges::all_of(achievementBuildings, &BuildingLevel::IsBuilt) &&
        std::ranges::all_of(collectibleBuildings, &BuildingLevel::IsBuilt))
        QuestController::Instance()->OnVillageComplited();
    ReportStructure(name);
}

// Only reports the harvest. The goods balance is not changed here.
void VillageProgress::OnGoodsCollect(int amount) {
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::VillageHarvestGathered, {{"amount", amount}});
}

// The asset name is the key, the same one InitState reads the state back with.
void VillageProgress::OnBuildingStateUpdate(const BuildingInfo& level) {
    UserProgress::Current()->SetBuildingState(level.name, level.IsBuilt(), level.CurrentBricksAmount());
}

void VillageProgress::OnCollectibleBuildingStateUpdate(const CollectibleBuildingInfo& level) {
    UserProgress::Current()->SetCollectibleBuildingState(level.name, level.IsBuilt(), level.CurrentBricksAmount(),
                                                         level.CurrentResourcesAmount());
}

// Receives the new total, not the difference, and stores it as it is.
void VillageProgress::OnBricksChanged(int amount) {
    UserProgress::Current()->SetBuildingBlocks(amount);
}

void VillageProgress::OnEmeraldsChanged(int amount) {
    UserProgress::Current()->SetEmeralds(amount);
}

void VillageProgress::OnGoodsChanged(int amount) {
    UserProgress::Current()->SetGoods(amount);
}

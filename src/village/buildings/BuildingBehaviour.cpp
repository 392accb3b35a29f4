/*
 * Shows one plain building to QML, on the map or in a popup, and keeps it current while it is
 * enabled. OnEnable finds the site by name, takes a snapshot of each level's progress and
 * subscribes to the levels, the balances and purchases; OnDisable undoes that. Each event leads to
 * a refresh that compares the shown values before and after and signals only a difference.
 * SetLevels fills in what depends on the standing and next levels, and SetProgress what depends on
 * the bricks laid.
 */
#include "village/buildings/BuildingBehaviour.h"

#include "core/progress/UserProgress.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "village/VillageBalances.h"
#include "village/VillageLayout.h"
#include "village/VillageProgress.h"
#include "village/bonuses/VillageBonusCollection.h"
#include "village/bonuses/VillageBonusController.h"
#include "village/buildings/BuildingTexts.h"

namespace {

// Only the first level's entry is checked, so the answer holds for the whole building whichever
// level stands.
bool GivesAutoTap(const BuildingSite& site) {
    return std::ranges::any_of(VillageBonusController::Presets(), [&](const VillageBonusPreset& preset) {
        return preset.buldingLvl1.bonus == VillageBonus::PassiveTap &&
               preset.buldingLvl1.building == site.levels.first().buildingInfo;
    });
}

} // namespace

void BuildingInfoEvent::UpdateTextProgress(float value) {
    progress = value;
    progressText = buildingInfo->BricksText();
    // Once set, the mark stays until TakeLevels rebuilds the list. A progress of 0 sets it too,
    // which is why TakeLevels skips levels without bricks.
    halfProgressReached |= value >= 0;
}

// The village is made hidden along with the main screen, and what its buildings show is worked out then, so that
// entering it tells QML only of what changed since. A popup's building may be given only as it opens.
void BuildingBehaviour::Awake() {
    site_ = VillageLayout::Get().Site(building_);
    if (!site_)
        return;
    Publish(icon, !Shut());
    TakeLevels();
    ShowLevels();
    ShowCutOff();
}

void BuildingBehaviour::OnEnable() {
    site_ = VillageLayout::Get().Site(building_);
    const bool shut = Shut();
    // OnBuilt turns the button off along with the icon. If the building is no longer shut, as
    // after a progress reset, the button is turned on again. This must come before Publish,
    // because it reads the icon's previous value.
    if (!icon && !shut)
        openButton->SetInteractable(true);
    Publish(icon, !shut);
    TakeLevels();
    ShowLevels();

    for (qsizetype index = 0; index < buildingStates.size(); ++index) {
        BuildingInfo* level = buildingStates[index].buildingInfo;
        level->onBuildingProgressEvent.Add(this, [this, index](float progress) { OnProgress(index, progress); });
        level->onBuiltEvent.Add(this, &BuildingBehaviour::OnBuilt);
        level->onBuildingStateUpdate.Add(this, &BuildingBehaviour::ShowLevels);
        // Events from before this point were missed, so the signals for levels already underway or
        // built are sent again. Two built levels send built twice.
        if (buildingStates[index].halfProgressReached)
            Q_EMIT halfProgress();
        if (level->IsBuilt())
            OnBuilt();
    }
    if (!standing_)
        Q_EMIT noBuildings();
    VillageBalances::BricksAmount.OnChanged.Add(this, &BuildingBehaviour::ShowAffordable);
    VillageBalances::EmeraldsAmount.OnChanged.Add(this, &BuildingBehaviour::ShowAffordable);
    UserProgress::OnNewItemPurchased.Add(this, &BuildingBehaviour::ShowCutOff);
    VillageProgress::OnBuildingComplite.Add(this, &BuildingBehaviour::ShowCutOff);
    ShowCutOff();
}

void BuildingBehaviour::OnDisable() {
    // The list is emptied as it is walked, so a progress event that still arrives finds no entry
    // and is dropped by OnProgress.
    for (const BuildingInfoEvent& state : std::exchange(buildingStates, {})) {
        state.buildingInfo->onBuildingProgressEvent.Remove(this);
        state.buildingInfo->onBuiltEvent.Remove(this);
        state.buildingInfo->onBuildingStateUpdate.Remove(this);
    }
    VillageBalances::BricksAmount.OnChanged.Remove(this);
    VillageBalances::EmeraldsAmount.OnChanged.Remove(this);
    UserProgress::OnNewItemPurchased.Remove(this);
    VillageProgress::OnBuildingComplite.Remove(this);
}

// A building with nothing to do once it stands, such as a bridge, keeps no button once it does.
bool BuildingBehaviour::Shut() const {
    return disableOnBuilt &&
           std::ranges::any_of(site_->levels, [](const SiteLevel& level) { return level.buildingInfo->IsBuilt(); });
}

// Each level's progress is taken before anything is shown, so that a building that did not change shows nothing new.
void BuildingBehaviour::TakeLevels() {
    buildingStates.clear();
    // The entries keep the order of site_->levels, since SetProgress and the progress handlers
    // look them up by position.
    for (const SiteLevel& level : site_->levels) {
        BuildingInfoEvent& state = buildingStates.emplace_back();
        state.buildingInfo = level.buildingInfo;
        if (level.buildingInfo->CurrentBricksAmount() > 0)
            state.UpdateTextProgress(level.buildingInfo->CurrentBricksProgress());
    }
}

void BuildingBehaviour::OnBuilt() {
    if (disableOnBuilt) {
        Publish(icon, false);
        openButton->SetInteractable(false);
    }
    Q_EMIT built();
}

void BuildingBehaviour::OnProgress(qsizetype level, float progress) {
    if (level >= buildingStates.size())
        return;
    // Read before the update, which sets the mark, so that halfProgress goes out for the first
    // bricks and not for later ones.
    const bool wasUnderway = buildingStates[level].halfProgressReached;
    buildingStates[level].UpdateTextProgress(progress);
    ShowProgress();
    if (!wasUnderway)
        Q_EMIT halfProgress();
}

// The old values must be copied before the setters run, or Tell would have nothing to compare
// with.
void BuildingBehaviour::ShowLevels() {
    const Shown before = Showing();
    SetLevels();
    SetProgress();
    Tell(before);
}

void BuildingBehaviour::ShowProgress() {
    const Shown before = Showing();
    SetProgress();
    Tell(before);
}

void BuildingBehaviour::SetLevels() {
    const SiteLevel* standing = site_->Standing();
    standing_ = standing != nullptr;
    // With nothing standing the title comes from the first level to build. Standing and Next are
    // not both null as long as the site has a level.
    title_ = BuildingTexts::Title(*(standing ? standing : site_->Next())->buildingInfo);
    description_ = Localization::Translate(site_->locDescription);
    benefit_ = standing ? BuildingTexts::Benefit(*standing->buildingInfo) : QString();
    trades_ = standing && !standing->trades.isEmpty();
    autoTaps_ = standing && GivesAutoTap(*site_);

    const BuildingInfo* next = site_->Next() ? site_->Next()->buildingInfo : nullptr;
    nextLevel_ = next ? next->path : QString();
    // When everything is built, an empty nextLevel_ marks it, and the other values of the next
    // level stay as they were.
    if (next) {
        nextSprite_ = next->completeBuildingSprite;
        nextBenefit_ = BuildingTexts::Benefit(*next);
        requiresEmeralds_ = next->requiresEmeralds;
        price_ = ToText(next->requiresEmeralds ? next->buildingCost : next->RequiredBricksAmount());
    }
}

void BuildingBehaviour::SetProgress() {
    const SiteLevel* next = site_->Next();
    // The pointer difference is the level's position: 1 when the second level is next. With no
    // next level, -1 is out of range and value() returns a default state.
    const BuildingInfoEvent state = buildingStates.value(next ? next - site_->levels.constData() : -1);
    underway_ = state.halfProgressReached;
    progress_ = state.progress;
    progressText_ = state.progressText;
    if (!next)
        sprite_ = site_->Standing()->buildingInfo->completeBuildingSprite;
    else
        sprite_ = underway_ ? next->buildingInfo->halfBuiltSprite : next->buildingInfo->emptyBuildingSprite;
}

// A value that QML reads through changed must be listed here, or a change in it alone goes
// unannounced. The order must match the members of Shown.
BuildingBehaviour::Shown BuildingBehaviour::Showing() const {
    return {title_,        description_, sprite_,   benefit_, nextLevel_, nextSprite_,       nextBenefit_, price_,
            progressText_, progress_,    standing_, trades_,  autoTaps_,  requiresEmeralds_, underway_};
}

// Every binding on the building is evaluated again by a `changed`, so it is sent only when a value differs.
void BuildingBehaviour::Tell(const Shown& before) {
    if (Showing() != before)
        Q_EMIT changed();
    // Runs even when nothing else changed, because affordable_ is not part of Shown and is
    // published by itself.
    ShowAffordable();
}

void BuildingBehaviour::ShowAffordable() {
    const BuildingInfo* next = site_->Next() ? site_->Next()->buildingInfo : nullptr;
    // Holding exactly the cost is enough. Bricks are compared with MissingBricks, not with the
    // RequiredBricksAmount that is shown as the price.
    Publish(affordable_,
            next && (next->requiresEmeralds ? VillageBalances::EmeraldsAmount.Value() >= next->buildingCost
                                            : VillageBalances::BricksAmount.Value() >= next->MissingBricks()));
}

void BuildingBehaviour::ShowCutOff() {
    const BuildingSite* bridge = VillageLayout::Get().BridgeTo(*site_);
    if (!bridge)
        return;
    // The bridge does not wait for itself, so once the island is purchased it can be reached while
    // the island's other buildings stay cut off until it stands.
    const bool bridged = bridge == site_ || bridge->Standing();
    Publish(cutOff_, !bridged || !UserProgress::Current()->IsItemPurchased(site_->island));
}

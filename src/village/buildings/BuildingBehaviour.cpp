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
    halfProgressReached |= value >= 0;
}

void BuildingBehaviour::OnEnable() {
    site_ = VillageLayout::Get().Site(building_);
    if (!icon)
        openButton->SetInteractable(true);
    icon = true;
    for (const SiteLevel& level : site_->levels)
        buildingStates.emplace_back().buildingInfo = level.buildingInfo;
    ShowLevels();

    for (qsizetype index = 0; index < buildingStates.size(); ++index) {
        BuildingInfo* level = buildingStates[index].buildingInfo;
        level->onBuildingProgressEvent.Add(this, [this, index](float progress) { OnProgress(index, progress); });
        level->onBuiltEvent.Add(this, &BuildingBehaviour::OnBuilt);
        level->onBuildingStateUpdate.Add(this, &BuildingBehaviour::ShowLevels);
        if (level->CurrentBricksAmount() > 0)
            OnProgress(index, level->CurrentBricksProgress());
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
    const bool wasUnderway = buildingStates[level].halfProgressReached;
    buildingStates[level].UpdateTextProgress(progress);
    ShowProgress();
    if (!wasUnderway)
        Q_EMIT halfProgress();
}

void BuildingBehaviour::ShowLevels() {
    const SiteLevel* standing = site_->Standing();
    standing_ = standing != nullptr;
    title_ = BuildingTexts::Title(*(standing ? standing : site_->Next())->buildingInfo);
    description_ = Localization::Translate(site_->locDescription);
    benefit_ = standing ? BuildingTexts::Benefit(*standing->buildingInfo) : QString();
    trades_ = standing && !standing->trades.isEmpty();
    autoTaps_ = standing && GivesAutoTap(*site_);

    const BuildingInfo* next = site_->Next() ? site_->Next()->buildingInfo : nullptr;
    nextLevel_ = next ? next->path : QString();
    if (next) {
        nextSprite_ = next->completeBuildingSprite;
        nextBenefit_ = BuildingTexts::Benefit(*next);
        requiresEmeralds_ = next->requiresEmeralds;
        price_ = ToText(next->requiresEmeralds ? next->buildingCost : next->RequiredBricksAmount());
    }
    ShowProgress();
}

void BuildingBehaviour::ShowProgress() {
    const SiteLevel* next = site_->Next();
    const BuildingInfoEvent state = buildingStates.value(next ? next - site_->levels.constData() : -1);
    underway_ = state.halfProgressReached;
    progress_ = state.progress;
    progressText_ = state.progressText;
    if (!next)
        sprite_ = site_->Standing()->buildingInfo->completeBuildingSprite;
    else
        sprite_ = underway_ ? next->buildingInfo->halfBuiltSprite : next->buildingInfo->emptyBuildingSprite;
    Q_EMIT changed();
    ShowAffordable();
}

void BuildingBehaviour::ShowAffordable() {
    const BuildingInfo* next = site_->Next() ? site_->Next()->buildingInfo : nullptr;
    Publish(affordable_,
            next && (next->requiresEmeralds ? VillageBalances::EmeraldsAmount.Value() >= next->buildingCost
                                            : VillageBalances::BricksAmount.Value() >= next->MissingBricks()));
}

void BuildingBehaviour::ShowCutOff() {
    const BuildingSite* bridge = VillageLayout::Get().BridgeTo(*site_);
    if (!bridge)
        return;
    const bool bridged = bridge == site_ || bridge->Standing();
    Publish(cutOff_, !bridged || !UserProgress::Current()->IsItemPurchased(site_->island));
}

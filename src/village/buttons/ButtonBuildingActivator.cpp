/*
 * Locks or unlocks the button beside it according to saved unlocks and finished building levels.
 * Awake gathers the levels that grant one of its names, Start listens to them and catches up with
 * those already built, and Activate records a new unlock in the user's progress. SetUnlocked keeps
 * the button and the published flag in step.
 */
#include "village/buttons/ButtonBuildingActivator.h"

#include "core/progress/UserProgress.h"
#include "engine/Button.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "village/VillageLayout.h"

namespace {

constexpr double kNoticeSeconds = 3;

} // namespace

void ButtonBuildingActivator::Awake() {
    for (const BuildingSite& site : VillageLayout::Get().buildings) {
        for (const SiteLevel& level : site.levels) {
            if (unlocks_.contains(level.unlocksButton))
                buildings.append({level.unlocksButton, level.buildingInfo});
        }
    }
    // Only the flag is set here, so that QML has the right image early; the button itself follows
    // in Start.
    IsActive = UserProgress::Current()->IsButtonUnlocked(Object()->objectName());
    Q_EMIT changed();
}

void ButtonBuildingActivator::Start() {
    // Works once: the flag is cleared as it is read, and this call then skips the subscriptions as
    // well as the reset.
    if (std::exchange(skipReset, false))
        return;
    for (const BuildingButton& entry : std::as_const(buildings)) {
        // Unlocked entries listen too: a progress reset locks them again.
        entry.info->onBuiltEvent.Add(this, [this, name = entry.name] { Activate(name); });
        // A level built earlier will not raise its event again, so its unlock is applied here.
        if (entry.info->IsBuilt())
            Activate(entry.name);
    }
    // Runs last, so the saved unlock of the button's own objectName decides the final state.
    Reset();
}

void ButtonBuildingActivator::OnDisable() {
    hideRoutine_.Stop();
    // The stopped routine can no longer hide the notice, so it is hidden here.
    Publish(needUnlockPopup, false);
}

void ButtonBuildingActivator::Activate(const QString& name) {
    if (std::ranges::count(buildings, name, &BuildingButton::name) == 0)
        return;
    SetUnlocked(true);
    UserProgress::Current()->OnButtonUnlock(name);
}

void ButtonBuildingActivator::Reset() {
    SetUnlocked(UserProgress::Current()->IsButtonUnlocked(Object()->objectName()));
    if (IsActive)
        OnReset.Raise();
}

void ButtonBuildingActivator::OnPointerClick() {
    if (IsActive || !UserProgress::Current()->TutorialPassed())
        return;
    Publish(needUnlockPopup, true);
    // Another tap restarts the countdown: taps at 0 and 2 seconds keep the notice up until 5.
    hideRoutine_.Stop();
    hideRoutine_ = After(kNoticeSeconds, [this] { Publish(needUnlockPopup, false); });
}

QString ButtonBuildingActivator::NeedUnlockText() const {
    if (buildings.isEmpty())
        return {};
    const BuildingSite* site = VillageLayout::Get().SiteOf(buildings.first().info);
    return Format(Localization::Translate("Village.BuildToUnlock"), Localization::Translate(site->locTitle));
}

void ButtonBuildingActivator::SetUnlocked(bool unlocked) {
    auto* button = Scene::Component<Button>(Object());
    button->SetInteractable(unlocked);
    button->setEnabled(unlocked);
    Publish(IsActive, unlocked);
}

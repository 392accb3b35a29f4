/*
 * Locks or frees a station's button according to the saved progress. The object's name is the key
 * throughout: it decides which improvement to watch, which unlock to read and which item to
 * record. The methods here change the lock only through `SetActive`, which keeps the button and
 * `IsActive` in step.
 */
#include "items/stations/ButtonItemActivator.h"

#include "core/progress/UserProgress.h"
#include "engine/Button.h"
#include "items/model/ItemsUtils.h"
#include "store/offers/OffersState.h"

constexpr double kNoticeSeconds = 3;

void ButtonItemActivator::Awake() {
    const QString name = Object()->objectName();
    if (name == "OvenButton") {
        // Reads the present state as well as listening, since the improvement may have been
        // obtained earlier.
        Publish(isImproved_, OffersState::Instance()->FurnaceObtained());
        OffersState::OnFurnaceObtained.Add(this, &ButtonItemActivator::OnImprovement);
    } else if (name == "BrewingStandButton") {
        Publish(isImproved_, OffersState::Instance()->BrewingObtained());
        OffersState::OnBrewingObtained.Add(this, &ButtonItemActivator::OnImprovement);
    }
    SetActive(UserProgress::Current()->IsButtonUnlocked(name));
}

// The field may have started the progress over while it woke.
void ButtonItemActivator::Start() {
    Reset();
}

void ButtonItemActivator::OnDisable() {
    Publish(needUnlockPopup_, false);
}

void ButtonItemActivator::Activate(bool active) {
    SetActive(active);
    UserProgress::Current()->OnButtonUnlock(ItemsUtils::Instance()->GetItemByName(Object()->objectName()));
}

void ButtonItemActivator::Reset() {
    SetActive(UserProgress::Current()->IsButtonUnlocked(Object()->objectName()));
    if (IsActive)
        OnReset.Raise();
}

void ButtonItemActivator::OnImprovement() {
    Publish(isImproved_, true);
    // An improvement unlocks the station too, and records that, whether or not it was unlocked
    // before.
    Activate(true);
}

void ButtonItemActivator::OnPointerClick() {
    // The notice is for a locked button only, and waits until the tutorial is passed.
    if (IsActive || !UserProgress::Current()->TutorialPassed())
        return;
    Publish(needUnlockPopup_, true);
    After(kNoticeSeconds, [this] { Publish(needUnlockPopup_, false); });
}

// A locked button is disabled as well, so that a walkthrough which frees all buttons does not unlock it.
void ButtonItemActivator::SetActive(bool active) {
    auto* button = qobject_cast<Button*>(Object());
    button->SetInteractable(active);
    button->setEnabled(active);
    Publish(IsActive, active);
}

/*
 * Keeps the switch and its text in step with BonusState: Start shows the current flag, and a click
 * flips it there first and then shows what BonusState reports.
 */
#include "field/monsters/AutoTapChecker.h"

#include "engine/Localization.h"
#include "items/potions/BonusState.h"

void AutoTapChecker::Start() {
    SetState(BonusState::Instance()->IsAutoTapEnabled());
}

void AutoTapChecker::OnClick() {
    BonusState& state = *BonusState::Instance();
    state.SetIsAutoTapEnabled(!state.IsAutoTapEnabled());
    SetState(state.IsAutoTapEnabled());
}

void AutoTapChecker::SetState(bool isEnabled) {
    Publish(checkerOn, isEnabled);
    Publish(statusText,
            Localization::Translate(isEnabled ? "Village.WizardsHouseAutotapON" : "Village.WizardsHouseAutotapOFF"));
}

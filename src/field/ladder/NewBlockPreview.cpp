/*
 * Shows a popup for a newly reached block level and tells listeners once the player dismisses it.
 * The ladder's event fills the texts and opens the popup; the click reports the remembered level.
 */
#include "field/ladder/NewBlockPreview.h"

#include "core/progress/UserProgress.h"
#include "core/text/CounterText.h"
#include "engine/Localization.h"
#include "field/ladder/MergeController.h"
#include "items/model/ItemSO.h"
#include "ui/Toasts.h"

void NewBlockPreview::Start() {
    MergeController::UnlockedNewLevel.Add(this, &NewBlockPreview::UpdatePreview);
}

void NewBlockPreview::UpdatePreview(bool isNew, int level) {
    const MergePreset* preset = MergeController::Instance()->GetPresset(level);
    // The shop's (false, 0) signal must stop here, since 0 is a valid rung and would be presented.
    if (!isNew || !preset)
        return;
    Publish(icon_, preset->Icon);
    Publish(title_, Localization::Translate(preset->Item->localizationKey));
    Publish(income_, CounterText::UpdateText(preset->GoldPerSecond));
    currentBrickLvl = level;
    popup->Show();
    Q_EMIT presented();
}

void NewBlockPreview::OnClick() {
    // Keeps a second click from reporting the same level again.
    if (!popup->IsOpen())
        return;
    if (UserProgress::Current()->TutorialPassed())
        Toasts::Instance()->Resume();
    OnBricksMerge.Raise(currentBrickLvl);
    popup->Hide();
}

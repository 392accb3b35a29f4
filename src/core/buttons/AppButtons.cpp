#include "core/buttons/AppButtons.h"

#include "core/progress/UserProgress.h"
#include "engine/Button.h"
#include "engine/Run.h"
#include "engine/Scene.h"
#include "field/GameController.h"
#include "services/Services.h"
#include "services/system/SystemService.h"

void ButtonAction::Start() {
    Scene::FindAbove<Button>(Object())->onClick.Add(this, &ButtonAction::OnClick);
}

void OpenUrlButton::OnClick() {
    Services::System().OpenUrl(url);
}

void RestartButton::OnClick() {
    UserProgress::Current()->ClearState();
    GameController::Instance()->Reload();
    // The emptied field is already saved; a kill must not pair it with the old chest and coins.
    UserProgress::Current()->ProgressUpdate.Raise(ProgressUpdatePriority::CRITICAL);
}

void QuitButton::OnClick() {
    Run::Current().RequestQuit();
}

#include "core/progress/SaveManager.h"

#include "engine/Clock.h"
#include "engine/EnumName.h"
#include "engine/Log.h"
#include "engine/Run.h"

void SaveManager::Start() {
    UserProgress::Current()->ProgressUpdate.Add(this, &SaveManager::OnApplicationUpdate);
    // Not our own pause and quit handlers: others still copy the chest into the document in theirs.
    Run::OnAboutToPersist.Add(this, [this] { NotifyAboutSave(GameSaveReason::PAUSE); });
}

void SaveManager::OnApplicationUpdate(ProgressUpdatePriority priority) {
    if (priority == ProgressUpdatePriority::CRITICAL) {
        NotifyAboutSave(GameSaveReason::FORCE);
    } else if (Clock::RealTime() - _lastUpdateSeconds >= SAVE_PERIOD_IN_SECONDS) {
        NotifyAboutSave(GameSaveReason::TIMER);
    }
}

void SaveManager::NotifyAboutSave(GameSaveReason reason) {
    OnSaveGame.Raise(reason);
    UserProgress::Current()->Save(reason);
    _lastUpdateSeconds = Clock::RealTime();
    Log::Info("SAVE NOTIFICATION: {0}", EnumName(reason));
}

#include "core/progress/SaveManager.h"

#include "engine/Clock.h"
#include "engine/EnumName.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Run.h"

void SaveManager::Start() {
    UserProgress::Current()->ProgressUpdate.Add(this, &SaveManager::OnApplicationUpdate);
    Run::OnAboutToCommit.Add(this, &SaveManager::OnFrameCommit);
    // Not our own pause and quit handlers: others still copy the chest into the document in theirs.
    Run::OnAboutToPersist.Add(this, [this] { NotifyAboutSave(GameSaveReason::PAUSE); });
}

void SaveManager::OnApplicationUpdate(ProgressUpdatePriority priority) {
    unsaved_ = true;
    if (priority == ProgressUpdatePriority::CRITICAL) {
        NotifyAboutSave(GameSaveReason::FORCE);
    } else if (Clock::RealTime() - _lastUpdateSeconds >= SAVE_PERIOD_IN_SECONDS) {
        NotifyAboutSave(GameSaveReason::TIMER);
    }
}

// What a frame moves between the progress and another document, a block into the chest or bricks paid for a merge,
// must reach the disk in one transaction, or a kill keeps it in both or in neither.
void SaveManager::OnFrameCommit() {
    if (unsaved_ && Preferences::Current().HasChangesBesides(UserProgress::kKey))
        NotifyAboutSave(GameSaveReason::FORCE);
}

void SaveManager::NotifyAboutSave(GameSaveReason reason) {
    OnSaveGame.Raise(reason);
    UserProgress::Current()->Save(reason);
    unsaved_ = false;
    _lastUpdateSeconds = Clock::RealTime();
    Log::Info("SAVE NOTIFICATION: {0}", EnumName(reason));
}

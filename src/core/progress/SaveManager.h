#pragma once

#include "core/progress/UserProgress.h"
#include "engine/Behaviour.h"

// Decides when `UserProgress` is written: at once for a critical change, at a pause and at a quit, in every frame that
// also writes another document, and otherwise with the first change that comes half a minute or more after the last
// write.
class SaveManager : public Behaviour, public Single<SaveManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double SAVE_PERIOD_IN_SECONDS = 30;

    void NotifyAboutSave(GameSaveReason reason);

    // Just before each write.
    static inline Event<GameSaveReason> OnSaveGame;

protected:
    void Start() override;

private:
    void OnApplicationUpdate(ProgressUpdatePriority priority);
    void OnFrameCommit();

    double _lastUpdateSeconds = 0;
    // Changes may have come before the manager listened.
    bool unsaved_ = true;
};

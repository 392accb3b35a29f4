/*
 * Turns gained experience into levels and works out how much the next level needs. Gains pass
 * through Gain, which says whether the level is complete; the two ways of adding then differ in
 * what they do with the surplus and how they announce the level. Level changes in play go through
 * SetLevel, which also renews the need, and end in SaveLevel. The highest level reached is kept
 * apart from the current one, so levels that were spent and won back do not count as new.
 */
#include "field/stats/PlayerExperience.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/AttributionEvents.h"
#include "core/analytics/SkyconfEventKeys.h"
#include "core/progress/GameState.h"
#include "core/remote/SkyconfInitializer.h"
#include "core/settings/PlaySfx.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Saturating.h"
#include "engine/SavedDocument.h"
#include "engine/SavedNames.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/grid/FieldGrid.h"
#include "field/stats/LevelCollection.h"
#include "field/stats/PlayerStats.h"
#include "services/Services.h"
#include "services/analytics/AttributionService.h"
#include "ui/Toasts.h"

namespace {

constexpr int kMilestoneLevel = 5;
constexpr int kMostInt = std::numeric_limits<int>::max();

const QList<LevelPreset>& LevelPresets() {
    return Assets::Load<LevelCollection>("LevelCollection")->objects;
}

const bool kListed = SavedTables::Declare("level", [] {
    QStringList levels;
    for (const LevelPreset& preset : LevelPresets())
        levels.append(QString::number(preset.Level));
    return levels;
});

} // namespace

void PlayerExperience::StartNewGame() {
    currentExpirience = currentExpirienceLevel = maxExpirienceLevel = 0;
    // The table must hold at least one level, since first() needs an element.
    levelMaxExpirience = LevelPresets().first().LevelExpirience;
    game_.State().SetScore(0);
    Q_EMIT changed();
}

void PlayerExperience::Load(const GameState& state) {
    // A need of nothing would give levels without end.
    levelMaxExpirience = Saved::Within("experience of a level", state.LevelMaxExpirience(), 1, kMostInt);
    // The need before the current one has to be restored too: beyond the table, the next need
    // grows from the difference of the two.
    prevLevelMaxExpirience = state.PreviousLevelStats();
    currentExpirience = Saved::Within("experience", state.Expirience(), 0, kMostInt);
    maxExpirienceLevel = Saved::Within("highest experience level", state.ExpirienceLevel(), 0, kMostInt);
    currentExpirienceLevel = state.CurrentExpirienceLevel();
    // -1 stands for a save without a current level, which then starts at the highest one. The
    // highest must be read before this, and the -1 looked for before the range check below, which
    // admits only 0 and up.
    if (currentExpirienceLevel == -1) {
        currentExpirienceLevel = maxExpirienceLevel;
        Log::Info("Migration detected, init CurrentExpirienceLevel with MaxExpirienceLevel");
    }
    // It numbers the rows of the table of needs.
    currentExpirienceLevel = Saved::Within("experience level", currentExpirienceLevel, 0, kMostInt);
    Q_EMIT changed();
}

void PlayerExperience::WriteState(GameState& state) const {
    state.SetCurrentExpirienceLevel(currentExpirienceLevel);
    state.SetExpirience(currentExpirience);
    state.SetExpirienceLevel(maxExpirienceLevel);
    state.SetLevelMaxExpirience(levelMaxExpirience);
    state.SetPreviousLevelStats(prevLevelMaxExpirience);
}

// With 35 held, a need of 40 and a gain of 20, the level goes up and 0 is left, not 15. The toast
// comes for a level won back as well, as it does not depend on NoteHighestLevel.
void PlayerExperience::UpdateLevelExpirience(int value) {
    if (!Gain(value))
        return;
    currentExpirience = 0;
    SetLevel(SaturatingAdd(currentExpirienceLevel, 1));
    AnnounceLevelUp();
    NoteHighestLevel();
    SaveLevel();
}

void PlayerExperience::AddExperience(int value, bool delayed) {
    if (!Gain(value))
        return;
    // The old need is paid before SetLevel replaces it. With 100 held and needs of 40 and then 50,
    // 60 and then 10 are left, two levels higher.
    while (currentExpirience >= levelMaxExpirience) {
        currentExpirience -= levelMaxExpirience;
        SetLevel(SaturatingAdd(currentExpirienceLevel, 1));
        // NoteHighestLevel stands first because it must run for undelayed gains too; behind
        // `delayed`, the short circuit would skip it.
        if (NoteHighestLevel() && delayed)
            delayedLevelUp = true;
    }
    SaveLevel();
}

// Progress within the level is lost along with the levels. A cost of 5 at level 3 ends at level 0,
// and the highest level stays as it was.
void PlayerExperience::WasteLevels(int levelCost) {
    currentExpirience = 0;
    SetLevel(SaturatingSubtract(currentExpirienceLevel, levelCost));
    SaveLevel();
}

void PlayerExperience::PlayLevelUp() {
    // Reading clears the flag, so several levels gained at once are announced together, once.
    if (std::exchange(delayedLevelUp, false))
        AnnounceLevelUp();
}

void PlayerExperience::ShowLevelUpNotification() {
    Toasts::Instance()->Show({.style = "ScreenCenterAlert", .text = Localization::Translate("Notifications.LevelUp")});
}

// Says whether the level is now complete.
bool PlayerExperience::Gain(int value) {
    GameState& state = game_.State();
    // A negative value takes away score and experience down to 0, but does not lower the level.
    state.SetScore(std::max(SaturatingAdd(state.Score(), value), 0));
    currentExpirience = std::max(SaturatingAdd(currentExpirience, value), 0);
    Q_EMIT changed();
    return currentExpirience >= levelMaxExpirience;
}

void PlayerExperience::SetLevel(int level) {
    // The level is set first, because the need is worked out from it.
    currentExpirienceLevel = std::max(level, 0);
    levelMaxExpirience = GetLevelMaxExpirience();
    Q_EMIT changed();
}

// Not a plain read: it also moves prevLevelMaxExpirience forward.
int PlayerExperience::GetLevelMaxExpirience() {
    const QList<LevelPreset>& presets = LevelPresets();
    if (currentExpirienceLevel < presets.size()) {
        if (currentExpirienceLevel > 1)
            prevLevelMaxExpirience = presets[currentExpirienceLevel - 1].LevelExpirience;
        return presets[currentExpirienceLevel].LevelExpirience;
    }
    // Beyond the table each step is the last one plus the number of open cells.
    const int lastStep =
        SaturatingSubtract(levelMaxExpirience, std::exchange(prevLevelMaxExpirience, levelMaxExpirience));
    // With needs of 100 and then 130 and 20 open cells, the last step is 30 and the new need 130 +
    // 30 + 20 = 180; the next is 180 + 50 + 20 = 250. The floor of 1 keeps the loop in
    // AddExperience from running without end.
    return std::max(SaturatingAdd(SaturatingAdd(levelMaxExpirience, lastStep), game_.Grid().totalBricksCount), 1);
}

// Says whether the current level is a new highest.
bool PlayerExperience::NoteHighestLevel() {
    if (currentExpirienceLevel <= maxExpirienceLevel)
        return false;
    // Stored before the event is raised, so that listeners read the new highest level.
    maxExpirienceLevel = currentExpirienceLevel;
    game_.OnLevelUp.Raise();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::MaxOpenLevel, {{"level", maxExpirienceLevel}});
    SkyconfInitializer::LogEvent(SkyconfEventKeys::LevelStart, {{"Number", maxExpirienceLevel}});
    // Equality, not "at least", or each later level would send the event again.
    if (maxExpirienceLevel == kMilestoneLevel)
        Services::Attribution().TrackEvent(AttributionEvents::kExperienceLevel5);
    return true;
}

void PlayerExperience::AnnounceLevelUp() {
    game_.Sounds().levelUpSfx->Play();
    ShowLevelUpNotification();
}

void PlayerExperience::SaveLevel() {
    game_.SaveGame();
    game_.Stats().UpdateGoldPerSecond();
}

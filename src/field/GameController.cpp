/*
 * Takes the main screen from launch to quit and leaves the field's work to the parts it owns.
 * `Awake` settles which game state applies before the parts load or fill it, and `Start` then
 * either announces the first walkthrough or clears it. `Reload` goes through much of the same
 * set-up on a fresh state while the game runs. Pausing and disabling both save the field, but only
 * once the first walkthrough is passed.
 */
#include "field/GameController.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/analytics/AttributionEvents.h"
#include "core/progress/GameState.h"
#include "core/progress/InstallData.h"
#include "core/progress/UserProgress.h"
#include "core/progress/VersionState.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Popup.h"
#include "engine/Random.h"
#include "engine/Run.h"
#include "engine/SavedDocument.h"
#include "engine/Stage.h"
#include "field/ChestBridge.h"
#include "field/FieldSounds.h"
#include "field/blocks/BrickController.h"
#include "field/energy/EnergyController.h"
#include "field/grid/BlockDrops.h"
#include "field/grid/BlockSpawner.h"
#include "field/ladder/MergeController.h"
#include "field/mining/MiningTaps.h"
#include "field/monsters/MonsterFight.h"
#include "field/saving/FieldSave.h"
#include "field/stats/PlayerExperience.h"
#include "field/stats/PlayerStats.h"
#include "items/stations/ButtonItemActivator.h"
#include "quests/tasks/QuestController.h"
#include "services/Services.h"
#include "services/analytics/AttributionService.h"
#include "ui/Toasts.h"
#include "village/VillageProgress.h"
#include "village/bonuses/VillageBonusController.h"
#include "village/buttons/ButtonBuildingActivator.h"

namespace {

// The field is saved under the name of its object in FieldSystems.qml, also when the progress does not name it.
const bool kDeclared = SavedDocuments::Declare<GameState>("MergeField");

constexpr float kShortestIdleCheck = 1.0F;
constexpr float kLongestIdleCheck = 1.2F;

// Searches from the stage down, so activators outside the field are reached too.
template <class Activator> void ResetAll() {
    for (Activator* activator : Scene::FindAll<Activator>(&Run::Current().GetStage()))
        activator->Reset();
}

} // namespace

// The parts that take this controller get it half built: members declared later do not exist yet,
// so a part's constructor must not reach for them.
GameController::GameController()
    : sounds_(std::make_unique<FieldSounds>()), grid_(std::make_unique<FieldGrid>(*this)),
      spawner_(std::make_unique<BlockSpawner>(*this)), drops_(std::make_unique<BlockDrops>(*this)),
      mining_(std::make_unique<MiningTaps>(*this)), stats_(std::make_unique<PlayerStats>(*this)),
      experience_(std::make_unique<PlayerExperience>(*this)), chest_(std::make_unique<ChestBridge>()),
      save_(std::make_unique<FieldSave>(*this)) {}

// Defaulted here because the header only forward-declares the parts, and `unique_ptr` needs their
// full types to delete them.
GameController::~GameController() = default;

MonsterFight& GameController::Fight() const {
    return *MonsterFight::Instance();
}

QString GameController::GameId() const {
    return Object()->objectName();
}

// Needs a state under the game id, which `ChooseGameState` provides. Fetch it anew after a reset
// rather than keep the reference, since `StartFreshState` puts another object in its place.
GameState& GameController::State() const {
    return *UserProgress::Current()->GetGameState(GameId());
}

void GameController::SaveGame() {
    save_->SaveGame();
}

void GameController::Awake() {
    mining_->BindTapButton();
    UserProgress::Current()->SetCurrentGameId(GameId());
    ChooseGameState();
    InstallData::Instance()->SetInstallDateTime();

    grid_->InitField();
    if (!save_->LoadGame()) {
        experience_->StartNewGame();
        // A new field is saved with all its cells, empty, as it begins: the emptied one that a first run begun again
        // leaves in the progress has none, and a saved field without its cells is one that has lost them.
        SaveGame();
    }
    grid_->UpdateCoords();
    // Before anybody's first frame: the auto-tap and the welcome-back offer read the bonuses in theirs.
    VillageBonusController::Instance()->UpdateBonuses();
    stats_->UpdateGoldPerSecond();
    stats_->UpdateDamageStat();
    stats_->UpdateBlockStat();
    Listen();
    SkyconfInitializer::Instance()->PrepareData();
}

// With no saved state this is a first launch. A state whose walkthrough was broken off is
// replaced, and any other is kept, as is every saved state when the tutorial is switched off.
void GameController::ChooseGameState() {
    UserProgress* progress = UserProgress::Current();
    if (!progress->GetGameState(GameId())) {
        tutorialInProgress = !TutorialOff;
        StartFreshState();
        VersionState::Instance()->SetIsFirstLaunch(true);
        Services::Attribution().TrackEvent(AttributionEvents::kFirstGameStart);
    } else if (!progress->TutorialPassed() && !TutorialOff) {
        // The first walkthrough cannot be resumed half way, so it starts again on an empty field.
        tutorialInProgress = true;
        StartFreshState();
        // Quests, progress and village go back along with the field, or the repeated walkthrough
        // would meet what the broken-off one left there.
        QuestController::Instance()->Reset();
        progress->ClearState();
        VillageProgress::Instance()->InitState();
    }
}

void GameController::StartFreshState() {
    UserProgress::Current()->SetGameState(GameId(), std::make_unique<GameState>());
}

// Called once the field is loaded, so level-ups and height changes during the load do not resize
// it through these connections.
void GameController::Listen() {
    const auto deliver = [this](int level, BrickType type) { spawner_->SpawnBrick(level, type, false, false); };
    OnLevelUp.Add(grid_.get(), &FieldGrid::UpdateFieldSize);
    MergeController::Purchased.Add(this, deliver);
    MergeController::RewardUsed.Add(this, deliver);
    connect(fieldTransform, &QQuickItem::heightChanged, grid_.get(), &FieldGrid::UpdateField);
}

void GameController::OnEnable() {
    // The interval is drawn once per enabling, say 1.1 s, and not again for each check.
    idleCheck_ = Every(Random::Real(kShortestIdleCheck, kLongestIdleCheck), [this] { mining_->UpdateUI(); });
}

void GameController::Start() {
    UserProgress* progress = UserProgress::Current();
    if (tutorialInProgress && !progress->TutorialPassed()) {
        Q_EMIT tutorialDue();
    } else {
        tutorialInProgress = false;
        Q_EMIT tutorialCleared();
        // Also reached with the tutorial switched off; without this mark `OnDisable` and `OnPause`
        // would not save the field.
        progress->SetTutorialPassed(true);
    }
}

void GameController::OnDisable() {
    idleCheck_.Stop();
    mining_->SetIdleHint(false);
    chest_->CloseWorkshop();
    HideNotificationPopup();
    // Until then the next launch starts on an empty field anyway, so a half-played one is not
    // written.
    if (UserProgress::Current()->TutorialPassed())
        SaveGame();
}

void GameController::OnApplicationPause(bool paused) {
    Log::Info("pauseStatus: {0}", paused);
    Log::Info(paused ? "paused" : "unpaused");
    if (paused)
        return OnPause();
    // Listeners to this event are served before the two signals below go out.
    OnGameReturn.Raise();
    if (UserProgress::Current()->VillageTutorialPassed())
        Q_EMIT tutorialCleared();
    Q_EMIT returned();
}

// A paused app may be ended without any further call, so chest and field are both saved here.
void GameController::OnPause() {
    MergeController::Instance()->UpdateLastExitTimer(Clock::UtcNow());
    // The workshop hands back its items before the chest is saved, so that they are saved with it.
    chest_->PauseWorkshop();
    HideNotificationPopup();
    chest_->Save();
    if (UserProgress::Current()->TutorialPassed())
        SaveGame();
}

void GameController::OnApplicationQuit() {
    chest_->Save();
}

void GameController::Reload() {
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::SettingsProgressReset, {{"amount", 1}});
    // Comes first, because `State` and the parts called below are to work on the new state and not
    // on the old one.
    StartFreshState();
    UserProgress::Current()->SetCurrentGameId(GameId());
    grid_->InitField();
    chest_->RemoveAll();
    // Unlike in `Awake`, the result does not matter: a new game is started either way.
    save_->LoadGame();
    MergeController::Instance()->UpdateChestTimers(State());
    experience_->StartNewGame();

    VillageProgress::Instance()->InitState();
    VillageBonusController::Instance()->UpdateBonuses();
    grid_->UpdateCoords();
    stats_->UpdateGoldPerSecond();
    EnergyController::Instance()->SetEnergy(EnergyController::MaxEnergy());
    EnergyController::Instance()->UpdateEnergyStat();
    ResetAll<ButtonItemActivator>();
    ResetAll<ButtonBuildingActivator>();
    // Raised when everything is reset, so listeners see the new values, and before the save, so it
    // comes after whatever they change.
    OnGameReset.Raise();
    // As at a launch, the new field is saved with all its cells.
    SaveGame();
}

void GameController::SetCurrentScreen(::CurrentScreen screen) {
    // The new screen is stored before the signal, so its listeners already read the new value.
    // Setting the same screen again signals nothing.
    if (std::exchange(_screen, screen) != screen)
        Q_EMIT inVillageChanged();
}

void GameController::OnVillageEnable() {
    SetCurrentScreen(::CurrentScreen::Village);
}

// The controller stays active behind the village, so `OnEnable` does not run on the way back, and
// the blocks are set going again here.
void GameController::OnVillageDisable() {
    SetCurrentScreen(::CurrentScreen::Main);
    Toasts::Instance()->HideAll();
    grid_->UpdateCoords();
    for (BrickController* block : grid_->Blocks()) {
        if (block->Open())
            block->RestartCoins();
        block->RestartTimer();
    }
}

void GameController::ShowNotificationPopup(const QString& text) {
    // The text goes out before the popup opens, so it does not appear with the previous message.
    Publish(notificationMessage_, text);
    notificationPopup->Show();
}

void GameController::HideNotificationPopup() {
    notificationPopup->Hide();
}

// Locks are not counted: one `UnlockInput` undoes any number of them.
void GameController::LockInput() {
    blockingLayout->setVisible(true);
}

void GameController::UnlockInput() {
    blockingLayout->setVisible(false);
}

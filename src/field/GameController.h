#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

#include <memory>

class AudioSource;
class BlockDrops;
class BlockSpawner;
class BrickController;
class Button;
class ChestBridge;
class FieldGrid;
class FieldSave;
class FieldSounds;
class GameState;
class MiningTaps;
class MonsterFight;
class PlayerExperience;
class PlayerStats;
class Popup;
struct Item;

enum class CurrentScreen { Main, Village };

// The hub of the main screen. It starts, saves and resets the merge field, and owns the small parts that play it. Its
// object's name is the game id, under which the field is saved. It wakes after every other controller, and stays
// active while the village hides the field.
class GameController : public Behaviour, public Single<GameController> {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/AudioSource.h")
    Q_MOC_INCLUDE("engine/Button.h")
    Q_MOC_INCLUDE("engine/Popup.h")
    Q_MOC_INCLUDE("field/grid/BlockDrops.h")
    Q_MOC_INCLUDE("field/mining/MiningTaps.h")
    Q_MOC_INCLUDE("field/stats/PlayerExperience.h")
    Q_MOC_INCLUDE("field/stats/PlayerStats.h")
    Q_PROPERTY(Button* tapButton MEMBER tapButton)
    Q_PROPERTY(QQuickItem* chestButton MEMBER chestButton)
    Q_PROPERTY(QQuickItem* fieldTransform MEMBER fieldTransform)
    Q_PROPERTY(QQuickItem* blockingLayout MEMBER blockingLayout)
    Q_PROPERTY(Popup* notificationPopup MEMBER notificationPopup)
    Q_PROPERTY(AudioSource* mainAudioSource MEMBER mainAudioSource)
    Q_PROPERTY(AudioSource* windowAudioSource MEMBER windowAudioSource)
    Q_PROPERTY(bool tutorialOff MEMBER TutorialOff)
    Q_PROPERTY(bool spawnOnlyMystreryChests MEMBER spawnOnlyMystreryChests)
    Q_PROPERTY(float randomIconProbability MEMBER randomIconProbability)
    Q_PROPERTY(QStringList unlockedButtons MEMBER unlockedButtons)
    Q_PROPERTY(MiningTaps* mining READ MiningForView CONSTANT)
    Q_PROPERTY(BlockDrops* drops READ DropsForView CONSTANT)
    Q_PROPERTY(PlayerStats* stats READ StatsForView CONSTANT)
    Q_PROPERTY(PlayerExperience* experience READ ExperienceForView CONSTANT)
    Q_PROPERTY(bool inVillage READ IsInVillage NOTIFY inVillageChanged)
    Q_PROPERTY(QString notificationMessage MEMBER notificationMessage_ NOTIFY changed)

public:
    GameController();
    ~GameController() override;

    FieldGrid& Grid() const { return *grid_; }
    BlockSpawner& Spawner() const { return *spawner_; }
    BlockDrops& Drops() const { return *drops_; }
    MiningTaps& Mining() const { return *mining_; }
    PlayerStats& Stats() const { return *stats_; }
    PlayerExperience& Experience() const { return *experience_; }
    ChestBridge& Chest() const { return *chest_; }
    FieldSounds& Sounds() const { return *sounds_; }
    MonsterFight& Fight() const;

    QString GameId() const;
    GameState& State() const;
    void SaveGame();
    // The full progress reset. The caller has already cleared UserProgress.
    void Reload();

    Q_INVOKABLE void OnVillageEnable();
    Q_INVOKABLE void OnVillageDisable();
    ::CurrentScreen CurrentScreen() const { return _screen; }
    void SetCurrentScreen(::CurrentScreen screen);
    bool IsInVillage() const { return _screen == ::CurrentScreen::Village; }

    void ShowNotificationPopup(const QString& text);
    void HideNotificationPopup();
    void LockInput();
    void UnlockInput();

    Button* tapButton = nullptr;
    // Where blocks are dropped to put them away.
    QQuickItem* chestButton = nullptr;
    // The parent of every tile and block.
    QQuickItem* fieldTransform = nullptr;
    QQuickItem* blockingLayout = nullptr;
    Popup* notificationPopup = nullptr;
    // The field's music, and the music of a window that brings its own.
    AudioSource* mainAudioSource = nullptr;
    AudioSource* windowAudioSource = nullptr;
    bool TutorialOff = false;
    bool spawnOnlyMystreryChests = false;
    float randomIconProbability = 0;
    // Names of the station items that an update marks as seen once they are unlocked.
    QStringList unlockedButtons;

    // True until the first walkthrough's two blocks are placed.
    bool tutorialInProgress = false;
    // The walkthroughs' locks: a drop can only merge; the chest takes no blocks.
    bool blockDragging = false;
    bool blockChestDragging = false;

    // A new highest experience level.
    Event<> OnLevelUp;
    static inline Event<const Item&, int> OnChestItemAdded;
    static inline Event<> OnGameReset;
    static inline Event<> OnMonsterDie;
    static inline Event<quint8> OnLavaCubeHit;
    static inline Event<> OnMonsterSpawn;
    static inline Event<BrickController*> OnBrickSpawn;
    static inline Event<> OnInventorySynced;
    static inline Event<> OnBlockMined;
    static inline Event<> OnMerge;
    static inline Event<> OnGameReturn;

Q_SIGNALS:
    // For the first walkthrough: start it; take it off the screen.
    void tutorialDue();
    void tutorialCleared();
    void returned();
    void inVillageChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void ChooseGameState();
    void StartFreshState();
    void Listen();
    void OnPause();

    MiningTaps* MiningForView() const { return mining_.get(); }
    BlockDrops* DropsForView() const { return drops_.get(); }
    PlayerStats* StatsForView() const { return stats_.get(); }
    PlayerExperience* ExperienceForView() const { return experience_.get(); }

    std::unique_ptr<FieldSounds> sounds_;
    std::unique_ptr<FieldGrid> grid_;
    std::unique_ptr<BlockSpawner> spawner_;
    std::unique_ptr<BlockDrops> drops_;
    std::unique_ptr<MiningTaps> mining_;
    std::unique_ptr<PlayerStats> stats_;
    std::unique_ptr<PlayerExperience> experience_;
    std::unique_ptr<ChestBridge> chest_;
    std::unique_ptr<FieldSave> save_;
    RoutineHandle idleCheck_;
    QString notificationMessage_;
    ::CurrentScreen _screen = ::CurrentScreen::Main;
};

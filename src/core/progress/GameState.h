#pragma once

#include "engine/Clock.h"
#include "engine/Event.h"

class Record;

// One saved cell of the field; -1 in all three members when it is empty.
struct BrickState {
    BrickState() = default;
    explicit BrickState(int value) : level(value), open(value), type(value) {}
    BrickState(int level, bool open, int type) : level(level), open(open ? 0 : 1), type(type) {}

    void Members(Record& record);

    int level = 0;
    // Saves hold it inverted: 0 for an open block, 1 for a closed one.
    int open = 0;
    int type = 0;
};

// The saved state of the merge field, with the time stamps of everything on the main screen that runs on a timer.
// `UserProgress` owns it by game id. It is a QObject so that a QPointer notices when a restart replaces it.
class GameState : public QObject {
public:
    // The cells of the field, each saved, empty or not. Fewer or more is a field that cannot say what it held, and the
    // game starts a new one in its place.
    static constexpr int kFieldCells = 25;

    struct StationTimer {
        DateTime time;
        QString recipeName;
    };

    void Members(Record& record);
    void ResetState();

    int Score() const { return score; }
    void SetScore(int value);
    int TopScore() const { return topScore; }
    int BricksCount() const { return bricksCount; }
    void SetBricksCount(int value) { bricksCount = value; }
    int MaxOpenLevel() const { return maxOpenLevel; }
    void SetMaxOpenLevel(int value) { maxOpenLevel = value; }
    int Expirience() const { return expirience; }
    void SetExpirience(int value) { expirience = value; }
    int Energy() const { return energy; }
    void SetEnergy(int value) { energy = value; }
    int ExpirienceLevel() const { return expirienceLevel; }
    void SetExpirienceLevel(int value) { expirienceLevel = value; }
    // -1 in a save from before it was recorded.
    int CurrentExpirienceLevel() const { return currentExpirienceLevel; }
    void SetCurrentExpirienceLevel(int value) { currentExpirienceLevel = value; }
    int LevelMaxExpirience() const { return levelMaxExpirience; }
    void SetLevelMaxExpirience(int value) { levelMaxExpirience = value; }
    int PreviousLevelStats() const { return prevLevelStats; }
    void SetPreviousLevelStats(int value) { prevLevelStats = value; }

    QList<BrickState> GetField() const { return bricks; }
    void SetField(const QList<BrickState>& cells) { bricks = cells; }
    QList<quint64> GetPresetsPrices() const { return presetPrices; }
    void SetPresetsPrices(const QList<quint64>& prices) { presetPrices = prices; }

    // Unset, these read as now: the timer has run out.
    DateTime GetRewardTime() const { return OrNow(rewardDateTime); }
    void SetRewardTimer(DateTime time) { rewardDateTime = time.ToString(); }
    DateTime GetIncomeBoostExpirationTime() const { return OrNow(incomeBoostExpirationTime); }
    void SetIncomeBoostExpirationTimer(DateTime time) { incomeBoostExpirationTime = time.ToString(); }
    DateTime GetDamageBoostExpirationTime() const { return OrNow(damageBoostExpirationTime); }
    void SetDamageBoostExpirationTimer(DateTime time) { damageBoostExpirationTime = time.ToString(); }
    DateTime GetBlockBoostExpirationTime() const { return OrNow(blockBoostExpirationTime); }
    void SetBlockBoostExpirationTimer(DateTime time) { blockBoostExpirationTime = time.ToString(); }
    StationTimer GetMeltingTime() const { return {OrNow(meltingDateTime), meltingRecipeName}; }
    void SetMeltingTimer(DateTime time, const QString& recipeName);
    StationTimer GetBrewingTime() const { return {OrNow(brewingDateTime), brewingRecipeName}; }
    void SetBrewingTimer(DateTime time, const QString& recipeName);

    // Unset, these read as the earliest date.
    DateTime GetLastExitTime() const { return OrNever(lastExitTime); }
    void SetLastExitTimer(DateTime time) { lastExitTime = time.ToString(); }
    DateTime GetMysteryChestTime() const { return OrNever(mysteryChestDateTime); }
    void SetMysteryChestTimer(DateTime time) { mysteryChestDateTime = time.ToString(); }
    DateTime GetDragonslayerChestTime() const { return OrNever(dragonslayerChestDateTime); }
    void SetDragonslayerChestTimer(DateTime time) { dragonslayerChestDateTime = time.ToString(); }
    DateTime GetSkinChestTime() const { return OrNever(skinChestDateTime); }
    void SetSkinChestTimer(DateTime time) { skinChestDateTime = time.ToString(); }
    DateTime GetRewardedSkinTime() const { return OrNever(rewardedSkinDateTime); }
    void SetRewardedSkinTimer(DateTime time) { rewardedSkinDateTime = time.ToString(); }
    DateTime GetSaleExpirationTime() const { return OrNever(saleExpirationTime); }
    void SetSaleExpirationTimer(DateTime time) { saleExpirationTime = time.ToString(); }
    DateTime GetSuperSaleExpirationTime() const { return OrNever(superSaleExpirationTime); }
    void SetSuperSaleExpirationTimer(DateTime time) { superSaleExpirationTime = time.ToString(); }

    // The score was set.
    Event<> StateUpdate;

private:
    static DateTime OrNow(const QString& stamp) { return DateTime::Parse(stamp).value_or(Clock::UtcNow()); }
    static DateTime OrNever(const QString& stamp) { return DateTime::Parse(stamp).value_or(DateTime()); }

    int score = 0;
    int topScore = 0;
    int bricksCount = 0;
    QList<BrickState> bricks;
    QList<quint64> presetPrices;
    int maxOpenLevel = 0;
    int expirience = 0;
    int expirienceLevel = 0;
    int currentExpirienceLevel = -1;
    int energy = -1;
    int levelMaxExpirience = 0;
    int prevLevelStats = 0;
    QString rewardDateTime;
    QString lastExitTime;
    QString meltingDateTime;
    QString brewingDateTime;
    QString mysteryChestDateTime;
    QString dragonslayerChestDateTime;
    QString skinChestDateTime;
    QString rewardedSkinDateTime;
    QString incomeBoostExpirationTime;
    QString damageBoostExpirationTime;
    QString blockBoostExpirationTime;
    QString saleExpirationTime;
    QString superSaleExpirationTime;
    QString meltingRecipeName;
    QString brewingRecipeName;
};

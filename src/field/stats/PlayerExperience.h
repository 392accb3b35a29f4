#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class GameController;
class GameState;

// Experience and its levels. Levels can be spent; each new highest one opens a cell of the field.
class PlayerExperience : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the GameController")
    Q_PROPERTY(int level READ CurrentExpirienceLevel NOTIFY changed)
    Q_PROPERTY(int amount READ CurrentExpirience NOTIFY changed)
    Q_PROPERTY(int need READ LevelMaxExpirience NOTIFY changed)

public:
    explicit PlayerExperience(GameController& game) : game_(game) {}

    // From merges, monsters, trades and prizes: one level at most, and the surplus is dropped.
    void UpdateLevelExpirience(int value);
    // From quests, collections and potions: any number of levels, silently. `PlayLevelUp` announces a `delayed` one.
    void AddExperience(int value, bool delayed);
    Q_INVOKABLE void PlayLevelUp();
    void WasteLevels(int levelCost);
    static void ShowLevelUpNotification();

    int CurrentExpirienceLevel() const { return currentExpirienceLevel; }
    int MaxExpirienceLevel() const { return maxExpirienceLevel; }
    int CurrentExpirience() const { return currentExpirience; }
    int LevelMaxExpirience() const { return levelMaxExpirience; }

    void StartNewGame();
    void Load(const GameState& state);
    void WriteState(GameState& state) const;

Q_SIGNALS:
    void changed();

private:
    int GetLevelMaxExpirience();
    bool Gain(int value);
    void SetLevel(int level);
    bool NoteHighestLevel();
    void AnnounceLevelUp();
    void SaveLevel();

    GameController& game_;
    int currentExpirienceLevel = 0;
    int maxExpirienceLevel = 0;
    int currentExpirience = 0;
    int levelMaxExpirience = 40;
    int prevLevelMaxExpirience = 0;
    bool delayedLevelUp = false;
};

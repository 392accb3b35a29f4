#pragma once

#include "drive/bot/Chores.h"
#include "drive/bot/Cooldown.h"
#include "drive/bot/Diary.h"

// Plays as a sensible player would, from whatever state the game is in: follows the guide, closes offers, runs its
// errands and otherwise works the field, with rests in between. It reads the game to decide and changes it only by
// touch. It keeps nothing of a launch, so the game may be restarted between two spells of play.
class Bot : public QObject {
public:
    // The player's one bot, whose clock and diary run on from one spell to the next.
    static Bot& Of(Player& player);

    // Finishes the errand that it is on when the time is up.
    void Play(double seconds);
    QJsonObject Report() const;

private:
    struct Errand {
        QString name;
        bool (*run)(Hands&, const Plan&);
        Cooldown pause;
    };

    explicit Bot(Player& player);

    double Now() const;
    bool IsResting() const;
    void Step();
    bool ReturnToQuarry();
    bool DoubleMonsterReward();
    bool RunErrand();
    bool WorkField();

    Player& player_;
    Hands hands_;
    Diary diary_;
    std::vector<Errand> errands_;
    Cooldown lookAround_;
    // When the errands that have kept it from the field since began.
    std::optional<double> errandsSince_;
    Cooldown doubling_;
    Cooldown doublingForDrop_;
    // What to add to the clock of this launch to get the seconds played.
    double offset_ = 0;
    double played_ = 0;
};

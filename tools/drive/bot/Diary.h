#pragma once

#include <QJsonObject>
#include <QMap>

#include <optional>

// What the bot has to tell of its play. Times are seconds of play.
class Diary {
public:
    // Notes what has been reached for the first time.
    void Look(double now);
    void Done(const QString& chore) { ++chores_[chore]; }
    void Stumbled(const QString& trouble) { ++stumbles_[trouble]; }

    // With the state of the game, which must be on its main screen.
    QJsonObject Report() const;

private:
    QList<double> secondsToLevel_;
    std::optional<double> firstRunEnded_;
    QMap<QString, int> chores_;
    QMap<QString, int> stumbles_;
};

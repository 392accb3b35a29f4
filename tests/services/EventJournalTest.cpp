/*
 * Checks the event journal through the text it leaves in the player's profile: the form of its
 * lines, the bound on its size and its behaviour when the file cannot be opened. Each test starts
 * a bare game, sends events through the services and reads the result back from disk or from the
 * log.
 */
#include "services/analytics/EventJournal.h"

#include "services/Services.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/TrackerService.h"
#include "support/GameTest.h"

class EventJournalTest : public GameTest {
protected:
    // A file that cannot be opened reads as an empty list, and the newline that ends the last
    // record adds no empty line.
    QStringList Lines(const QString& name) const {
        QFile file(profile.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString(file.readAll()).split('\n', Qt::SkipEmptyParts) : QStringList();
    }
};

TEST_F(EventJournalTest, TheTrackerSendsTextAndTheSecondServiceKeepsNumbers) {
    player.StartBare();
    // The same values go to two services: the tracker writes 7 and 0.5 as text, analytics keeps
    // them as numbers, and both write the flag as "True".
    const EventParameters parameters{{"Type", "R\"V"}, {"ID", 7}, {"Share", 0.5F}, {"Free", true}};
    Services::Tracker().SendEvent("one", parameters);
    Services::Analytics().LogEvent("Two", parameters);
    Services::Attribution().TrackEvent("level5");
    player.Frame();

    EXPECT_THAT(
        Lines("events.jsonl"),
        testing::ElementsAre(
            R"({"sink":"tracker","name":"one","parameters":{"Type":"R\"V","ID":"7","Share":"0.5","Free":"True"}})",
            R"({"sink":"analytics","name":"Two","parameters":{"Type":"R\"V","ID":7,"Share":0.5,"Free":"True"}})",
            R"({"sink":"attribution","name":"level5","parameters":{}})"));
    EXPECT_EQ(player.Events(), Lines("events.jsonl"));
}

TEST_F(EventJournalTest, ItStaysBoundedAcrossLaunchesAndKeepsTheLatest) {
    // Thirty launches write about three times the limit, more than the current and the old file
    // may hold together, so early events have to go.
    const QString padding(EventJournal::kMostBytes / 10, 'x');
    for (int launch = 0; launch < 30; ++launch) {
        player.StartBare();
        Services::Tracker().SendEvent(Format("launch{0}", launch), {{"padding", padding}});
        player.Quit();
    }
    for (const char* name : {"events.jsonl", "events.old.jsonl"})
        EXPECT_LE(QFileInfo(profile.filePath(name)).size(), EventJournal::kMostBytes);
    EXPECT_TRUE(Lines("events.jsonl").last().contains("launch29"));
}

TEST_F(EventJournalTest, AFileThatCannotBeWrittenIsOnlyLogged) {
    // A directory under the journal's name makes opening the file for writing fail.
    QDir(profile.path()).mkdir("events.jsonl");
    player.StartBare();
    Services::Attribution().TrackEvent("level5");
    EXPECT_TRUE(Logged("Events are no longer written"));
}

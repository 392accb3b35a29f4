/*
 * Checks that the row of quest toasts covers neither an open popup nor the numbers that change at
 * the same time. Each Moment brings a place, a popup, a change and the names of the counters it
 * moves. The one test plays it, raises four toasts and compares rectangles in scene coordinates
 * while they are up.
 */
#include "engine/Popups.h"
#include "field/stats/PlayerExperience.h"
#include "quests/QuestsTest.h"
#include "ui/Toasts.h"
#include "village/VillageProgress.h"

namespace {

struct Moment {
    const char* name;
    bool inVillage;
    // The popup that is open, which sends the quests' toasts into a row along the top.
    const char* popup;
    std::function<void()> change;
    QStringList changed;
};

// Found by googletest through its name, so a failure shows the moment's name instead of the raw
// bytes of the struct.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

class QuestToastsTest : public QuestsTest, public testing::WithParamInterface<Moment> {
protected:
    QList<QRectF> QuestToasts() {
        QList<QRectF> shown;
        // Children without width are skipped: an empty rectangle intersects nothing and would pass
        // the checks unseen.
        for (const QQuickItem* toast : player.Object("HorizontalAlert")->childItems())
            if (toast->isVisible() && toast->width() > 0)
                shown.append(toast->mapRectToScene(toast->boundingRect()));
        return shown;
    }
};

// Four quests are done at the moment a number changes, as after a fight, in the mine or as the village is first shown:
// their toasts cover neither the number nor the popup.
TEST_P(QuestToastsTest, QuestToastsLeaveTheNumbersThatChangeInSight) {
    const Moment& moment = GetParam();
    if (moment.inVillage)
        player.Tap("VillageButtonImage");
    Popups::Show(moment.popup);
    // The popup has to come to rest first, or its rectangle below would be measured on the way.
    player.Wait(kSettlingSeconds);
    moment.change();
    for (const QString& sprite : {"icons/sword", "icons/bow", "icons/tnt", "icons/brick"})
        Toasts::Instance()->Show({.style = "HorizontalAlert", .sprite = sprite, .variation = 1});

    QQuickItem* sheet = player.Object(moment.popup)->property("panel").value<QQuickItem*>();
    // Children may reach beyond the panel's own edge, so both areas are joined.
    const QRectF popup = sheet->mapRectToScene(sheet->boundingRect() | sheet->childrenRect());
    // Looks 0.3, 1.5 and 2.7 seconds after the toasts are raised, with all four still up each
    // time. The counters are measured anew at each look, as they may move.
    for (const double seconds : {0.3, 1.2, 1.2}) {
        player.Wait(seconds);
        const QList<QRectF> toasts = QuestToasts();
        ASSERT_EQ(toasts.size(), 4);
        for (const QRectF& toast : toasts)
            EXPECT_FALSE(toast.intersects(popup)) << "the popup is covered";
        for (const QString& name : moment.changed) {
            const QQuickItem* counter = player.Object(name);
            const QRectF number = counter->mapRectToScene(counter->boundingRect());
            for (const QRectF& toast : toasts)
                EXPECT_FALSE(toast.intersects(number)) << name.toStdString() << " is covered";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, QuestToastsTest,
    testing::Values(
        Moment{"a fight's reward",
               false,
               "OptionsPopup",
               [] {
                   UserProgress::Current()->AddCoins(1500);
                   GameController::Instance()->Experience().AddExperience(40, false);
               },
               {"Coins", "ExperienceBar"}},
        Moment{"coins in the mine", false, "MinePopup", [] { UserProgress::Current()->AddCoins(250); }, {"Coins"}},
        Moment{"bricks enough for the village",
               false,
               "OptionsPopup",
               [] { VillageProgress::Instance()->SetBuildingBlocks(30); },
               {"BricksCounter"}},
        Moment{"bricks in the village",
               true,
               "OptionsPopup",
               [] { VillageProgress::Instance()->SetBuildingBlocks(5); },
               {"BricksCounter"}}));

} // namespace

/*
 * Makes something at a station, takes it in one of four ways or closes the popup, and then sends
 * one more touch with no wait between, as a pause could hide a touch that gets lost. Each station
 * is plain data: the names of its controls, what to lay where, and how long the work takes.
 * MakeSomething turns that data into touches, so a single test body serves them all.
 */
#include "ItemsTest.h"
#include "core/progress/UserProgress.h"
#include "engine/Popups.h"
#include "items/enchanting/EnchantingMenu.h"

// However the player takes what a station has made, or leaves the station, the very next touch does what it means.
namespace {

// CaseName uses the values as indexes into its list of names, so the two must keep the same order.
enum class Taking { TapResult, DragToChest, DragAway, Close };

// The strings are names of controls on the screen, except for the item names in the inputs. The
// stations below name their fields as they set them, which C++ allows only in the order of
// declaration.
struct Station {
    const char* name;
    const char* button;
    const char* popup;
    const char* result;
    // What is laid out before the work starts, chest slot by slot, and the control that starts it.
    QList<std::pair<const char*, const char*>> inputs;
    const char* start;
    // How long the work takes.
    double seconds;
    // The workbench's and the enchanting table's results go only where they are dragged.
    bool takenWhereverLetGo = true;
};

const Station kWorkbench{.name = "Workbench",
                         .button = "WorkbenchButton",
                         .popup = "WorkbenchPopup",
                         .result = "ResultSlot",
                         .inputs = {{"oak_log", "GridSlot4"}},
                         .start = "CraftButton",
                         .seconds = 0,
                         .takenWhereverLetGo = false};
const Station kFurnace{.name = "Furnace",
                       .button = "OvenButton",
                       .popup = "OvenPopup",
                       .result = "ResultSlot",
                       .inputs = {{"iron_ore", "ResourceSlot"}, {"coal", "FuelSlot"}},
                       .start = "MeltButton",
                       .seconds = 120};
// The first input has a second use: the test drags a spare one of it into the same slot after the
// result is taken.
const Station kBrewingStand{.name = "BrewingStand",
                            .button = "BrewingStandButton",
                            .popup = "BrewingStandPopup",
                            .result = "ResultSlot",
                            .inputs = {{"ember_dust", "FuelSlot"},
                                       {"mossy_rag", "LeftSlot"},
                                       {"bottle", "CenterSlot"},
                                       {"old_bone", "RightSlot"}},
                            .start = "BrewButton",
                            .seconds = 180};
// The sword is enchanted where it lies, so input and result are one slot. If the result is let go
// elsewhere and stays, the spare sword has to take its place, and a plain one reads as "iron_sword
// 1" with no enchantment after it.
const Station kEnchantingTable{.name = "EnchantingTable",
                               .button = "EnchantmentTableButton",
                               .popup = "EnchantmentTablePopup",
                               .result = "EnchantSlot",
                               .inputs = {{"iron_sword", "EnchantSlot"}},
                               .start = "EnchantButton",
                               .seconds = 0,
                               .takenWhereverLetGo = false};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Station. Failures
// then show the name in place of the raw bytes.
void PrintTo(const Station& station, std::ostream* out) {
    *out << station.name;
}

// Far from where the result lands.
constexpr int kSpareSlot = 5;

} // namespace

class FirstTouchTest : public ItemsTest, public testing::WithParamInterface<std::tuple<Station, Taking>> {
protected:
    static constexpr int kMostArrows = 4;
    static constexpr double kSlideSeconds = 1;

    // With the button slid into the bar's window first, as a player would.
    void OpenWithButton(const Station& station) {
        // The limit on arrows keeps a missing button from looping forever.
        for (int arrows = 0; arrows < kMostArrows && !player.Controls().contains(station.button); ++arrows) {
            player.Tap("RightArrowButton");
            player.Wait(kSlideSeconds);
        }
        Press(station.button);
    }

    void MakeSomething(const Station& station) {
        // With no cost, the player needs no levels to use the enchanting table.
        EnchantingMenu::Instance()->levelCost = 0;
        int slot = 0;
        for (const auto& [item, input] : station.inputs)
            Put(slot++, item, 2);
        OpenWithButton(station);
        // Chest slot n holds input n. A drag lays one of the two, and the other stays behind.
        for (slot = 0; slot < station.inputs.size(); ++slot)
            player.Drag(Format("ChestSlot{0}", slot), station.inputs[slot].second);
        player.Tap(station.start);
        // The extra second carries timed work past its end, and gives work of 0 seconds a moment
        // too.
        player.Wait(station.seconds + 1);
        // Put down only after the work, so the touch under test has a stack that nothing has moved
        // yet.
        Put(kSpareSlot, station.inputs.first().first, 2);
    }

    bool IsOpen(const Station& station) {
        const Popup* popup = Popups::Visible(station.popup);
        // Being visible is not enough, since a popup on its way out may still be seen.
        return popup && popup->IsOpen();
    }
};

TEST_P(FirstTouchTest, TheTouchAfterTakingTheResultActs) {
    const auto& [station, taking] = GetParam();
    MakeSomething(station);
    // Kept for the failure message, because the slot should be empty later. The assertion stops
    // the test if there was nothing to take.
    const QString made = In(station.result);
    ASSERT_NE(made, "");

    switch (taking) {
    case Taking::TapResult:
        player.Tap(station.result);
        break;
    case Taking::DragToChest:
        player.Drag(station.result, "ChestSlot10");
        break;
    case Taking::DragAway:
        // The title is a place in the popup that is not a slot.
        player.Drag(station.result, Format("{0}/Title", station.popup));
        break;
    case Taking::Close:
        player.Tap(Format("{0}/CloseButton", station.popup));
        break;
    }
    // For the workbench and the enchanting table, a tap or a drop elsewhere need not empty the
    // slot, so nothing is asked of it there. The next touch is still checked.
    if (station.takenWhereverLetGo || taking == Taking::DragToChest || taking == Taking::Close)
        EXPECT_EQ(In(station.result), "") << "the chest has room for " << made.toStdString();

    if (taking == Taking::Close) {
        // The bar was already slid to this button when the station was opened, so no arrows are
        // needed.
        player.Tap(station.button);
        EXPECT_TRUE(IsOpen(station));
    } else {
        const char* input = station.inputs.first().second;
        player.Drag(Format("ChestSlot{0}", kSpareSlot), input);
        EXPECT_EQ(In(input), Format("{0} 1", station.inputs.first().first));
    }
}

// GoogleTest wants unique names of letters and digits, and this gives ones like "FurnaceDragAway".
std::string CaseName(const testing::TestParamInfo<FirstTouchTest::ParamType>& info) {
    static const QStringList kTakings{"TapResult", "DragToChest", "DragAway", "Close"};
    const auto& [station, taking] = info.param;
    return Format("{0}{1}", station.name, kTakings[static_cast<int>(taking)]).toStdString();
}

// Four stations by four ways of taking make 16 cases.
INSTANTIATE_TEST_SUITE_P(EveryStation, FirstTouchTest,
                         testing::Combine(testing::Values(kWorkbench, kFurnace, kBrewingStand, kEnchantingTable),
                                          testing::Values(Taking::TapResult, Taking::DragToChest, Taking::DragAway,
                                                          Taking::Close)),
                         CaseName);

// A potion never made before is announced over the stand. The touch that puts the announcement away is its own, and the
// next one, however soon, goes to the stand.
TEST_F(FirstTouchTest, ANewItemsAnnouncementTakesOneTouchAndNoMore) {
    // SetUp marks every item as seen, so this one has to be made new again before it is brewed.
    UserProgress::Current()->seenItems.removeAll("wisdom_potion");
    // The station is named here because a plain TEST_F has no parameter, and GetParam would fail.
    MakeSomething(kBrewingStand);
    player.Tap("ResultSlot");
    EXPECT_TRUE(player.Sees("NewItemPreview"));
    player.Tap("DismissButton");
    // Sent straight after the dismissal, so a preview that held on to one touch too many would
    // leave the slot empty.
    player.Drag(Format("ChestSlot{0}", kSpareSlot), "FuelSlot");
    EXPECT_EQ(In("FuelSlot"), "ember_dust 1");
}

#include "core/progress/UserProgress.h"
#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Localization.h"
#include "engine/Popups.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "field/mine/MineController.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonstersController.h"
#include "items/chest/InventoryService.h"
#include "items/model/ItemSO.h"
#include "items/model/ItemsUtils.h"
#include "store/dragonslayer/DragonslayerSaleController.h"
#include "store/front/PremiumStoreInitializer.h"
#include "support/PlayingTest.h"
#include "village/VillageProgress.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

constexpr Cell kLeft{2, 1};
constexpr Cell kRight{2, 3};
constexpr double kSecondsBeforeTheEnd = 2;
constexpr double kHarvestSeconds = 300;
constexpr int kMineCells = 9;
// The save period, and the seconds that the move and the restart take.
constexpr quint64 kMostSecondsOfIncomeLost = 40;

// Whatever a move takes out of one document it puts into another. A kill just after it must leave the documents as a
// quit would: the thing in one place or the other, never in both, never in neither.
class KillTest : public PlayingTest {
public:
    struct Move {
        const char* name;
        // Before the saved start that both endings share.
        std::function<void(KillTest&)> prepare;
        std::function<void(KillTest&)> make;
    };

    void SetUp() override {
        Play();
        // Every station built and every item seen, so that no preview gets in the way.
        for (ItemSO* item : ItemsUtils::Instance()->items) {
            Progress().seenItems.append(item->name);
            if (item->type == ItemSO::Type::Button)
                Progress().OnButtonUnlock(item);
        }
    }

    using GameTest::player;
    using PlayingTest::DragBlock;
    using PlayingTest::NameOf;
    using PlayingTest::Place;
    using PlayingTest::Press;
    using PlayingTest::Progress;
    using PlayingTest::Restart;
    using PlayingTest::SetHighestRung;

    static void Put(const QString& name, int amount) {
        InventoryService::Instance()->AddItemToInventory(Item(Kind(name)), amount);
    }

    // The first of the mine's cells that hides something for the chest, drawing its gifts again until one does.
    static int CellWithAThing() {
        MineController& mine = *MineController::Instance();
        while (true) {
            for (int cell = 0; cell < kMineCells; ++cell) {
                if (mine.At(cell)->Class != MineGiftClass::Income)
                    return cell;
            }
            mine.GenerateGifts(kMineCells, 2);
        }
    }

    // The first appearance of the blaze, whose drop is sure, beaten at a blow.
    static void SlayTheBlaze() {
        MonsterFight::Instance()->SpawnMonster("blaze");
        MonsterFight::Instance()->OnMonsterCriticalTap({}, std::numeric_limits<int>::max());
    }

    void Open(const QString& popup) {
        Popups::Show(popup);
        player.Wait(kSettlingSeconds);
    }

protected:
    // Each member of each document after the restart that follows the move, its time stamps aside; the coins, which
    // the save period may cost a kill, apart.
    struct Ending {
        std::map<QString, QString> members;
        quint64 coins = 0;
        quint64 income = 0;
    };

    Ending AfterRestart(const Move& move, bool killed) {
        Random::Seed(1);
        Play();
        move.make(*this);
        player.Wait(kSecondsBeforeTheEnd);
        killed ? player.Kill() : player.Quit();
        Play();
        const double saleLeft = MergeController::Instance()->SaleExpirationTimer() - Clock::UtcNow();
        Ending ending{{}, Progress().Coins(), Progress().CoinsPerSecond()};
        player.Quit();

        ending.members = Members(Stored());
        ending.members["sale tens of minutes left"] = QString::number(qRound(saleLeft / 600));
        return ending;
    }

    static std::map<QString, QString> Members(const QVariantMap& stored) {
        static const QRegularExpression stamp(R"(\d\d/\d\d/\d{4} [\d:]+|\d{4}-\d\d-\d\dT[\d:.+]+)");
        std::map<QString, QString> members;
        for (const auto& [key, text] : stored.asKeyValueRange()) {
            const QJsonObject document = QJsonDocument::fromJson(text.toString().toUtf8()).object();
            for (const QString& name : document.keys()) {
                if (name != "coins" && name != "score" && name != "topScore") {
                    const QString json = QJsonDocument(QJsonArray{document[name]}).toJson(QJsonDocument::Compact);
                    members[key + "." + name] = QString(json).replace(stamp, "<time>");
                }
            }
        }
        return members;
    }

    // The store of the closed game.
    QVariantMap Stored() {
        QVariantMap stored;
        PreferencesFile(Preferences::FileIn(profile.path())).Read(stored);
        return stored;
    }

    // The spare copy of the closed game.
    QByteArray Spare() const {
        QFile file(profile.filePath("preferences.last-good.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Puts back a closed game as it was, with the spare copy of that moment: a file with an older one would lack what
    // the game wrote since.
    void Store(const QVariantMap& values, const QByteArray& spare) {
        QVariantMap changes = Stored();
        for (QVariant& value : changes)
            value = QVariant();
        changes.insert(values);
        ASSERT_TRUE(PreferencesFile(Preferences::FileIn(profile.path())).Write(changes, true));
        QFile file(profile.filePath("preferences.last-good.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(spare);
    }
};

class KillAfterAMove : public KillTest, public testing::WithParamInterface<KillTest::Move> {};

void PrintTo(const KillTest::Move& move, std::ostream* out) {
    *out << move.name;
}

TEST_P(KillAfterAMove, LeavesTheDocumentsThatAQuitWould) {
    const Move& move = GetParam();
    move.prepare(*this);
    player.Quit();
    const QVariantMap start = Stored();
    const QByteArray spare = Spare();

    Ending quit = AfterRestart(move, false);
    std::map<QString, QString> unmoved = Members(start);
    unmoved["sale tens of minutes left"] = quit.members["sale tens of minutes left"];
    ASSERT_NE(quit.members, unmoved) << "the move changed nothing";
    Store(start, spare);
    const Ending kill = AfterRestart(move, true);
    QStringList differences;
    for (const auto& [member, value] : kill.members) {
        if (quit.members[member] != value)
            differences.append(
                Format("{0} is {1} after a kill and {2} after a quit", member, value, quit.members[member]));
    }
    EXPECT_THAT(differences, testing::IsEmpty());
    // The income of one save period, and no more.
    const quint64 apart = std::max(kill.coins, quit.coins) - std::min(kill.coins, quit.coins);
    EXPECT_LE(apart, quit.income * kMostSecondsOfIncomeLost)
        << kill.coins << " coins after a kill, " << quit.coins << " after a quit";
}

const KillTest::Move moves[] = {
    {"ABlockIntoTheChest", [](KillTest& test) { test.Place(kLeft, 3); },
     [](KillTest& test) { test.player.Drag(KillTest::NameOf(kLeft), "ChestButton"); }},
    {"ABlockBackOutOfTheChest", [](KillTest&) { KillTest::Put("clay", 2); },
     [](KillTest& test) {
         test.Press("ChestButton");
         test.Press("ChestSlot0");
         test.Press("WithdrawButton");
     }},
    {"AMergeThatPaysBuildingBlocks",
     [](KillTest& test) {
         KillTest::SetHighestRung(3);
         test.Place(kLeft, 2);
         test.Place(kRight, 2);
     },
     [](KillTest& test) { test.DragBlock(kLeft, kRight); }},
    {"AnEmeraldPurchase", [](KillTest&) { VillageProgress::Instance()->SetEmeralds(600); },
     [](KillTest& test) {
         PremiumStoreInitializer::Instance()->OnEmeraldsPremiumPurchase("sword", 0);
         test.Press("PremiumConfirmationPopup/BuyButton");
     }},
    {"TheDragonslayerChestHandingOverToTheStore",
     [](KillTest& test) {
         MergeController::Instance()->UpdateDragonslayerChestTimer(Clock::UtcNow().AddSeconds(5));
         test.Place(kLeft, 0, false, BrickType::DragonSlayer);
     },
     [](KillTest& test) {
         test.player.WaitFor([] { return UserProgress::Current()->ActiveSale() == DragonslayerSaleController::SaleId; },
                             10);
     }},
    {"AStationsResultTaken",
     [](KillTest& test) {
         KillTest::Put("iron_ore", 3);
         KillTest::Put("coal", 3);
         test.Open("OvenPopup");
         test.player.Drag("ChestSlot0", "ResourceSlot");
         test.player.Drag("ChestSlot1", "FuelSlot");
         test.player.Tap("MeltButton");
         test.Restart(200);
     },
     [](KillTest& test) {
         test.Open("OvenPopup");
         test.player.Drag("ResultSlot", "ChestSlot5");
     }},
    {"TheBricksThatFinishABuilding", [](KillTest&) { VillageProgress::Instance()->SetBuildingBlocks(35); },
     [](KillTest& test) {
         test.Press("VillageButtonImage");
         test.Press("GardenButton");
         test.player.Hold("BuildButton", 6);
     }},
    {"AHarvest",
     [](KillTest& test) {
         VillageProgress::Instance()->SetBuildingBlocks(30);
         test.Press("VillageButtonImage");
         test.Press("GardenButton");
         test.player.Hold("BuildButton", 6);
         test.Press("BuiltWindow/OkButton");
         test.Restart(kHarvestSeconds);
     },
     [](KillTest& test) {
         test.Press("VillageButtonImage");
         test.Press("CollectGoodsButton");
     }},
    {"ABlockBoughtWithCoins",
     [](KillTest& test) {
         KillTest::SetHighestRung(5);
         test.Progress().SetCoins(2 * MergeController::Instance()->GetPresset(3)->Price());
     },
     [](KillTest& test) {
         test.Press("StoreButton");
         test.Press("BlockCell_3/BuyButton");
     }},
    {"AKillWithTheMonsterRewardPopupOpen",
     [](KillTest&) { KillTest::SetHighestRung(MonstersController::Instance()->GetMonster("blaze")->StartLvl); },
     [](KillTest& test) {
         KillTest::SlayTheBlaze();
         test.player.Until("MonsterRewardPopup");
     }},
    {"AStickOfTntBlownForAGift", [](KillTest&) { KillTest::Put("TNT", 2); },
     [](KillTest& test) {
         test.Open("MinePopup");
         test.Press(QString("MineCell%1").arg(KillTest::CellWithAThing()));
     }},
};

// From the death until the player chooses, the reward is saved and the kill still to be told to quests, contracts and
// collections: the next launch offers the same reward again, pays it once, and tells of the kill once.
TEST_F(KillTest, AMonsterRewardCutShortIsOfferedAgainAndPaidOnce) {
    struct Ending {
        const char* name;
        bool killed;
        double secondsAfterTheDeath;
        // The video for the doubled reward under way: it was never seen to its end, so the choice is open again.
        bool doubling;
    };
    SetHighestRung(MonstersController::Instance()->GetMonster("blaze")->StartLvl);
    const auto dropped = [] {
        int count = 0;
        for (const MonsterDrop& drop : MonstersController::Instance()->GetMonster("blaze")->Drop)
            count += Count(drop.item->name);
        return count;
    };
    for (const auto& [name, killed, secondsAfterTheDeath, doubling] :
         {Ending{"a quit with the popup open", false, 1.2, false},
          Ending{"a kill with the popup open", true, 1.2, false}, Ending{"a kill before the popup", true, 0.3, false},
          Ending{"a kill during the video", true, 1.2, true}}) {
        SCOPED_TRACE(name);
        player.Quit();
        player.Set("MonstersState", R"({"needToSpawn":["blaze"]})");
        Play();
        const quint64 coins = Progress().Coins();
        const int drops = dropped();
        const int defeats = Progress().GetMonsterDefeatCount("blaze");
        SlayTheBlaze();
        player.Wait(secondsAfterTheDeath);
        if (doubling) {
            Press("MonsterRewardPopup/DoubleButton");
            player.Object("AdCard");
        }
        killed ? player.Kill() : player.Quit();
        const QString unpaid = Stored().value("UnpaidMonsterRewards").toString();
        const auto reward =
            static_cast<quint64>(QJsonDocument::fromJson(unpaid.toUtf8())["rewards"][0]["rewardCoins"].toInteger());
        ASSERT_GT(reward, 0U) << unpaid.toStdString();

        Play();
        QObject listener;
        int told = 0;
        MonstersController::OnMonsterKilled.Add(&listener, [&told] { ++told; });
        player.Wait(1);
        ASSERT_TRUE(player.Sees("MonsterRewardPopup"));
        EXPECT_EQ(told, secondsAfterTheDeath < 0.7 ? 1 : 0);
        EXPECT_EQ(Progress().GetMonsterDefeatCount("blaze"), defeats + 1);
        Press("MonsterRewardPopup/TakeButton");
        EXPECT_EQ(Progress().Coins(), coins + reward);
        EXPECT_EQ(dropped(), drops + 1);

        player.Kill();
        Play();
        player.Wait(1);
        EXPECT_FALSE(player.Sees("MonsterRewardPopup"));
        EXPECT_EQ(Progress().Coins(), coins + reward);
        EXPECT_EQ(dropped(), drops + 1);
    }
}

// The spare copy is one moment of every document. Whichever of them is damaged after a kill, the game comes back as it
// was at the last pause, all of it: the block that the chest took since then is on the field again, and only there.
TEST_F(KillTest, ADamagedDocumentBringsBackEveryDocumentOfTheLastPause) {
    FillField(1);
    const qsizetype blocks = Grid().Blocks().size();
    for (const char* damaged : {"MergeField", "UserProgress"}) {
        SCOPED_TRACE(damaged);
        Restart();
        player.Drag(NameOf(kLeft), "ChestButton");
        ASSERT_EQ(Count("oak_log"), 1);
        player.Kill();
        player.Set(damaged, R"({"bricks":)");
        Play();
        EXPECT_EQ(player.Text("SaveTroubleNotice/Message"), Localization::Translate("SaveTrouble.Restored"));
        EXPECT_EQ(Grid().Blocks().size(), blocks);
        EXPECT_EQ(Count("oak_log"), 0);
        Press("SaveTroubleButton");
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, KillAfterAMove, testing::ValuesIn(moves),
                         [](const auto& move) { return std::string(move.param.name); });

} // namespace

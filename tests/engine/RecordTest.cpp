/*
 * Exercises a JSON layer in which a type lists its members once, in Members, and reading, writing
 * and listing all walk that same list. The tests pass text to Json::Read, then look at the errors
 * it returns, the values left in the object, or the text that Json::Write makes of it. An empty
 * error list means success, and a refused number leaves the member as it was. DateTime parsing is
 * tested on its own, and asset loading goes through a started game whose warnings are gathered at
 * the end.
 */
#include "engine/Assets.h"
#include "engine/Format.h"
#include "support/GameTest.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The value 4 differs from the position of Cross in the list, so a 4 in written text can only be
// the value itself.
enum class Mood { Calm, Cross = 4 };

// An amount that the text leaves out stays 1, which the written form then spells out.
struct Stack {
    QString item;
    int amount = 1;

    void Members(Record& record) {
        record("item", item);
        record("amount", amount);
    }
};

struct Purse {
    quint64 coins = 0;
    float rate = 0.1F;
    Mood mood = Mood::Calm;
    DateTime seen;
    QList<Stack> stacks;

    // The order of these calls is the order of the written members, and each string serves both as
    // JSON key and as a step in error paths.
    void Members(Record& record) {
        record("coins", coins);
        record("rate", rate);
        record("mood", mood);
        record("seen", seen);
        record("stacks", stacks);
    }
};

// Reads into a new Purse and throws the values away; an empty string means the text was accepted.
std::string ErrorsIn(const char* text, JsonRules rules = JsonRules::Saved) {
    Purse purse;
    return Json::Read(text, purse, rules).join("; ").toStdString();
}

TEST(RecordTest, KeepsOrderDefaultsAndEveryDigit) {
    Purse purse;
    // Members may come in any order, the unknown "new" is passed over, and a mood is accepted by
    // name. The coins are the largest 64-bit value, which would be rounded if it passed through a
    // double.
    ASSERT_THAT(Json::Read(R"({"stacks":[{"item":"log"}],"new":1,"mood":"Cross","coins":18446744073709551615})", purse),
                IsEmpty());
    // Output follows Members and not the input. The float is written as 0.1 without the digits it
    // gains when widened, the mood as its number, and a date never set as the first moment of year
    // 1.
    EXPECT_EQ(Json::Write(purse), R"({"coins":18446744073709551615,"rate":0.1,"mood":4,"seen":"01/01/0001 00:00:00",)"
                                  R"("stacks":[{"item":"log","amount":1}]})");
}

TEST(RecordTest, NamesTheMemberThatIsWrong) {
    // Indexes in a path count from zero, so the fault in the second stack is at stacks[1]; the
    // empty first stack is no error.
    EXPECT_THAT(ErrorsIn(R"({"stacks":[{},{"amount":3000000000}]})"), HasSubstr("stacks[1].amount: expected a whole"));
    EXPECT_THAT(ErrorsIn(R"({"coins":-1})"), HasSubstr("coins:"));
    EXPECT_THAT(ErrorsIn(R"({"coins":"12"})"), HasSubstr("coins:"));
    // Lenient takes the quoted number that the line above refuses under Saved.
    EXPECT_THAT(ErrorsIn(R"({"coins":"12"})", JsonRules::Lenient), IsEmpty());
    EXPECT_THAT(ErrorsIn(R"({"mood":"Glad"})"), HasSubstr("mood: unknown name Glad"));
    // Asset rules report an unknown member, so a misspelt key is not silently lost.
    EXPECT_THAT(ErrorsIn(R"({"coin":1})", JsonRules::Asset), HasSubstr("coin: unknown member"));
    EXPECT_THAT(ErrorsIn("[]"), HasSubstr("expected an object"));
    EXPECT_THAT(ErrorsIn(R"({"coins":1)"), HasSubstr("not JSON"));
}

TEST(RecordTest, ANumberIsReadOverTheWholeOfItsType) {
    // Neither default is zero, so an untouched member can be told from one that was reset.
    struct Tally {
        int count = 5;
        float rate = 0.5F;
        void Members(Record& record) {
            record("count", count);
            record("rate", rate);
        }
    };
    // Beyond its type, a number keeps its value and the document is wrong.
    const auto read = [](const char* text) {
        Tally tally;
        const QStringList errors = Json::Read(text, tally);
        const QString values = Format("{0} {1}", tally.count, tally.rate);
        return errors.isEmpty() ? values : Format("{0}, {1}", values, errors.join("; "));
    };
    // One outcome serves three inputs: one past the top of the range, a huge exponent, and a
    // nested array. In each, count keeps its 5.
    const QString wrong = "5 0.5, count: expected a whole number from -2147483648 to 2147483647";
    // 2147483647 is accepted and 2147483648 is not. The same holds for the largest float, which
    // Format prints with seven significant digits.
    const std::pair<const char*, QString> cases[] = {
        {R"({"count":7})", "7 0.5"},
        {R"({"count":2147483647})", "2147483647 0.5"},
        {R"({"count":-2147483648})", "-2147483648 0.5"},
        {R"({"count":2147483648})", wrong},
        {R"({"count":1e300})", wrong},
        {R"({"count":[[]]})", wrong},
        {R"({"rate":3.4028234663852886e+38})", "5 3.402823e+38"},
        {R"({"rate":1e300})", "5 0.5, rate: expected a number from -3.4028234663852886e+38 to 3.4028234663852886e+38"},
    };
    for (const auto& [text, outcome] : cases)
        EXPECT_EQ(read(text), outcome) << text;

    // Trial checks the text without storing anything: 7 is acceptable, yet count remains 5.
    Tally trial;
    EXPECT_THAT(Json::Read(R"({"count":7})", trial, JsonRules::Trial), IsEmpty());
    EXPECT_EQ(trial.count, 5);
    EXPECT_EQ(Json::Write(trial), R"({"count":5,"rate":0.5})");
}

// Whatever a type holds, written by the game, reads back as it was; just beyond it, the message names the range that is
// read.
TEST(RecordTest, EitherEndOfEachTypeReadsBackAndTheMessageNamesWhatIsRead) {
    // Holds one member for each kind of number. The initialisers below are positional, so a member
    // added or moved here must be added or moved there too.
    struct Ends {
        quint64 coins = 0;
        qint64 merges = 0;
        int count = 0;
        quint32 seconds = 0;
        float rate = 0;
        double share = 0;
        Mood mood = Mood::Calm;
        void Members(Record& record) {
            record("coins", coins);
            record("merges", merges);
            record("count", count);
            record("seconds", seconds);
            record("rate", rate);
            record("share", share);
            record("mood", mood);
        }
    };
    // The casts to Mood are well defined, as a scoped enum is stored as an int by default and may
    // hold values that have no name.
    Ends least{0,
               std::numeric_limits<qint64>::min(),
               std::numeric_limits<int>::min(),
               0,
               std::numeric_limits<float>::lowest(),
               std::numeric_limits<double>::lowest(),
               static_cast<Mood>(std::numeric_limits<int>::min())};
    Ends most{std::numeric_limits<quint64>::max(),
              std::numeric_limits<qint64>::max(),
              std::numeric_limits<int>::max(),
              std::numeric_limits<quint32>::max(),
              std::numeric_limits<float>::max(),
              std::numeric_limits<double>::max(),
              static_cast<Mood>(std::numeric_limits<int>::max())};
    for (const Ends& ends : {least, most}) {
        const QString text = Json::Write(ends);
        Ends read;
        EXPECT_THAT(Json::Read(text, read), IsEmpty()) << text.toStdString();
        // Comparing texts covers all seven members at once and needs no equality operator on Ends.
        EXPECT_EQ(Json::Write(read), text);
    }

    // Rows pair a text with its full message. 18446744073709551616 and 4294967296 are one past
    // their types, so a limit that is off by one would show; the last row expects no error.
    const std::pair<const char*, const char*> beyond[] = {
        {R"({"coins":-1})", "coins: expected a whole number from 0 to 18446744073709551615"},
        {R"({"coins":18446744073709551616})", "coins: expected a whole number from 0 to 18446744073709551615"},
        {R"({"seconds":4294967296})", "seconds: expected a whole number from 0 to 4294967295"},
        {R"({"merges":9223372036854775808})",
         "merges: expected a whole number from -9223372036854775808 to 9223372036854775807"},
        {R"({"rate":3.5e38})", "rate: expected a number from -3.4028234663852886e+38 to 3.4028234663852886e+38"},
        {R"({"mood":2147483648})", "mood: expected a whole number from -2147483648 to 2147483647"},
        // A whole number written with a fraction or an exponent is read as the number it is.
        {R"({"coins":1e19,"merges":-9.223372036854775808e18})", ""},
    };
    for (const auto& [text, message] : beyond) {
        Ends read;
        EXPECT_EQ(Json::Read(text, read).join("; "), message) << text;
    }
}

TEST(RecordTest, ListsEveryNumberWithTheRangeOfItsType) {
    struct Shelf {
        std::optional<Purse> purse;
        QMap<QString, qint64> weights;
        QList<int> slots;
        bool open = false;
        void Members(Record& record) {
            record("purse", purse);
            record("weights", weights);
            record("slots", slots);
            record("open", open);
        }
    };
    // The shelf stays empty: no purse, no weights, no slots. The paths below still reach into the
    // purse and its stacks, so the listing depends on the types and not on the values present.
    Shelf shelf;
    QStringList listed;
    for (const SavedMember& member : Json::ListMembers(shelf)) {
        // Keeps the numbers only; the item, the date and the bool are left out of the expected
        // list.
        if (member.kind == "number")
            listed.append(Format("{0} {1} {2}", member.path, member.least, member.most));
    }
    // In a path, [] stands for an element of a list and {} for a value of a map.
    EXPECT_EQ(
        listed,
        QStringList({"purse.coins 0 18446744073709551615", "purse.rate -3.4028234663852886e+38 3.4028234663852886e+38",
                     "purse.mood -2147483648 2147483647", "purse.stacks[].amount -2147483648 2147483647",
                     "weights{} -9223372036854775808 9223372036854775807", "slots[] -2147483648 2147483647"}));
}

TEST(DateTimeTest, ReadsBothFormsAndRefusesTheRest) {
    const auto read = [](const char* text) {
        const std::optional<DateTime> moment = DateTime::Parse(text);
        return moment ? moment->ToIsoString() : "none";
    };
    EXPECT_EQ(read("01/01/0001 00:00:00"), "0001-01-01T00:00:00.0000000");
    // The slashed form puts the month first and may drop leading zeros.
    EXPECT_EQ(read("2/28/2026 7:05:09"), "2026-02-28T07:05:09.0000000");
    // The offset is taken off to give UTC: 01:00 less two hours is 23:00 on the day before. The
    // fraction is written with seven digits, one for each tenth of a microsecond.
    EXPECT_EQ(read("2026-03-01T01:00:00.25+02:00"), "2026-02-28T23:00:00.2500000");
    for (const char* text : {"", "soon", "02/30/2026 00:00:00", "01/01/2026 25:00:00"})
        EXPECT_EQ(read(text), "none") << text;

    // Ticks count from the start of year 1, 10,000,000 to the second, so 1970 begins at
    // 62,135,596,800 seconds.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(0).Ticks(), 621'355'968'000'000'000);
    // Overshooting stops at the ends of the calendar: backwards gives the unset date, forwards the
    // last second of year 9999.
    EXPECT_FALSE(DateTime().AddSeconds(-1e30).IsSet());
    EXPECT_EQ(DateTime().AddSeconds(1e30).ToString(), "12/31/9999 23:59:59");
}

using AssetsTest = GameTest;

TEST_F(AssetsTest, ABrokenAssetNamesItsFileAndMember) {
    // Declares objects as an int, which the data file's own value for that key does not fit.
    struct Misread : Asset {
        int objects = 0;
        void Members(Record& record) override { record("objects", objects); }
    };
    player.StartBare();
    // Both loads give the same pointer and, as the count of warnings shows, complain once between
    // them.
    EXPECT_EQ(Assets::Load<Misread>("BlocksCollection"), Assets::Load<Misread>("BlocksCollection"));
    EXPECT_EQ(Assets::Load<Misread>("Nowhere"), nullptr);
    const QStringList warnings = player.TakeWarnings();
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].startsWith("data/BlocksCollection.json: objects: expected a whole number"));
    EXPECT_EQ(warnings[1], "data/Nowhere.json: no such file");
}

} // namespace

/*
 * Plays the game in small steps until the requested time is used up. Each step does the first
 * thing that applies: follow the guide, deal with a window, rest, run one errand, leave the
 * village or work the field. Cooldowns and rests are measured in seconds played, which carry on
 * across launches. Failures are noted in the diary and play goes on.
 */
#include "drive/bot/Bot.h"

#include "drive/FollowFinger.h"
#include "drive/bot/Facts.h"
#include "engine/Clock.h"
#include "engine/Popups.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonsterPreset.h"

using namespace Facts;

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;

// After an eager first half hour it is busy for six minutes in every fifteen, and leaves the game running in between.
constexpr double kEagerTime = 30 * kMinute;
constexpr double kCycle = 15 * kMinute;
constexpr double kBusyTime = 6 * kMinute;

constexpr double kLookAroundPeriod = 10;
constexpr double kIdleTime = 0.25;
// Rests are cut into waits of this length, so a window that opens meanwhile is still dealt with.
constexpr double kGlancePeriod = 5;
// An errand that failed is passed over for this long, so that it does not block those below it in
// the list.
constexpr double kStumblePause = kMinute;
// However much the errands find to do, the field gets a spell of its own after this long of them, as a player who is
// rebuilding a whole set of gear still merges while the ingots melt.
constexpr double kLongestErrands = 2 * kMinute;
constexpr double kFieldSpell = kMinute;

bool LastFoeDropsWhatIsLacking() {
    const QStringList defeated = Progress().GetAllDefeatedMonsters();
    const MonsterPreset* foe = MonstersCollection::Find(defeated.value(defeated.size() - 1));
    const Plan plan;
    return foe && std::ranges::any_of(foe->Drop, [&](const MonsterDrop& drop) { return plan.LacksDrop(drop.item); });
}

} // namespace

// The bot is a QObject child of the player, which therefore owns and deletes it. The class has no
// Q_OBJECT macro, hence the dynamic_cast over the children.
Bot& Bot::Of(Player& player) {
    for (QObject* child : player.children()) {
        if (auto* bot = dynamic_cast<Bot*>(child))
            return *bot;
    }
    return *new Bot(player);
}

Bot::Bot(Player& player)
    : QObject(&player), player_(player), hands_(player), lookAround_(kLookAroundPeriod), doubling_(30 * kMinute),
      doublingForDrop_(15 * kMinute) {
    // The most urgent first, each with the least time between two goes.
    errands_ = {{"equip", Chores::Equip, Cooldown(0)},
                {"sell", Chores::SellJunk, Cooldown(0)},
                {"stash", Chores::StashWantedBlock, Cooldown(0)},
                {"story", Chores::HandInStory, Cooldown(0)},
                {"contract", Chores::TendContracts, Cooldown(kMinute)},
                {"furnace", Chores::Melt, Cooldown(0)},
                {"brewing", Chores::Brew, Cooldown(0)},
                {"workbench", Chores::Craft, Cooldown(0)},
                {"enchanting", Chores::Enchant, Cooldown(10 * kMinute)},
                {"potion", Chores::DrinkPotion, Cooldown(10 * kMinute)},
                {"withdraw", Chores::WithdrawBlock, Cooldown(10)},
                {"buyMaterial", Chores::BuyWantedBlocks, Cooldown(0)},
                {"buyBlock", Chores::BuyBestBlocks, Cooldown(kMinute)},
                {"build", Chores::Build, Cooldown(kMinute)},
                {"tasks", Chores::ClaimTasks, Cooldown(5 * kMinute)},
                {"village", Chores::HarvestAndTrade, Cooldown(25 * kMinute)},
                {"album", Chores::CollectAlbumGifts, Cooldown(kHour)},
                {"mine", Chores::BlastMine, Cooldown(2 * kHour)},
                {"freeChest", Chores::OpenFreeChest, Cooldown(kHour)},
                {"shopGift", Chores::TakeShopGift, Cooldown(2 * kHour)},
                {"boost", Chores::StartBoost, Cooldown(2 * kHour)}};
}

double Bot::Now() const {
    return Clock::RealTime() + offset_;
}

// At 40 minutes the cycle stands at 10, past the 6 busy ones, so it rests; at 46 minutes it stands
// at 1 and the bot is busy again.
bool Bot::IsResting() const {
    return Now() > kEagerTime && std::fmod(Now(), kCycle) > kBusyTime;
}

void Bot::Play(double seconds) {
    if (!player_.IsRunning())
        throw PlayerError("the game is not running");
    // Makes Now() go on from played_ whatever the launch's clock shows: with 600 seconds played
    // and a clock at 5, the offset is 595.
    offset_ = played_ - Clock::RealTime();
    for (const double end = played_ + seconds; played_ < end; played_ = Now()) {
        try {
            Step();
        } catch (const Interrupted&) {
            // The loop's own update of played_ still runs here, so the time spent before the
            // interruption counts.
            continue;
        } catch (const PlayerError& error) {
            diary_.Stumbled(error.what());
            // Lets the clock move on, as a failure that took no frame could otherwise repeat
            // forever at the same moment.
            player_.Wait(kIdleTime);
        }
    }
}

// The diary reads its figures from the running game, so without one only the bot's own two figures
// are reported.
QJsonObject Bot::Report() const {
    QJsonObject report = GameController::Instance() ? diary_.Report() : QJsonObject();
    report["seconds"] = qRound(played_);
    report["advertisements"] = hands_.Videos();
    return report;
}

void Bot::Step() {
    const bool loaded = GameController::Instance() != nullptr;
    if (loaded)
        diary_.Look(Now());
    if (loaded && IsBeingLed()) {
        // While the guide leads, windows and errands are left alone.
        if (!FollowFinger(player_))
            player_.Wait(kIdleTime);
    } else if (DoubleMonsterReward() || hands_.PutAwayOne()) {
        // The order matters: putting the window away first would take the plain reward before it
        // could be doubled.
        return;
    } else if (!loaded || IsResting()) {
        // A rest ends the spell of errands, or its minutes would count towards the longest one
        // allowed.
        errandsSince_.reset();
        player_.Wait(loaded ? kGlancePeriod : kIdleTime);
    } else if (!RunErrand() && !ReturnToQuarry() && !WorkField()) {
        player_.Wait(kIdleTime);
    }
}

bool Bot::ReturnToQuarry() {
    if (!Game().IsInVillage())
        return false;
    hands_.Press("VillageExitButton");
    return true;
}

// A video doubles a reward now and then, and more often when it brings a drop that the plan lacks.
bool Bot::DoubleMonsterReward() {
    constexpr auto kWindow = "MonsterRewardPopup";
    const Popup* window = Popups::Visible(kWindow);
    if (!window || !window->IsOpen())
        return false;
    // Take comes last, so this wait starts again only when a lacking drop is really at stake. A
    // doubling for a drop also leaves the ordinary wait untouched, since the next line then stops
    // at its first operand.
    const bool forDrop = doublingForDrop_.IsOver(Now()) && LastFoeDropsWhatIsLacking() && doublingForDrop_.Take(Now());
    const bool doubled = forDrop || (Now() > kEagerTime / 2 && doubling_.Take(Now()));
    // Otherwise it is put away like any window, by taking the plain reward.
    if (!doubled)
        return false;
    hands_.Wait(1);
    // If the button cannot be pressed this gives false, and the step goes on to put the window
    // away. The wait has been spent all the same.
    return hands_.TryPress(kWindow, "DoubleButton") && hands_.PutAwayOne();
}

// True means that the step was used, even by an errand that failed; false leaves it to the field.
bool Bot::RunErrand() {
    if (!lookAround_.IsOver(Now()) || Game().Fight().HasMonster() || !Progress().TutorialPassed()) {
        errandsSince_.reset();
        return false;
    }
    if (ReturnToQuarry())
        return true;
    if (!errandsSince_) {
        errandsSince_ = Now();
    } else if (Now() - *errandsSince_ > kLongestErrands) {
        // With errands begun at 600, the first look after 720, say at 721, bars them until 781.
        lookAround_.Postpone(Now() + kFieldSpell);
        errandsSince_.reset();
        return false;
    }
    // Made afresh for each errand, because the one before may have changed what is needed.
    const Plan plan;
    for (Errand& errand : errands_) {
        if (!errand.pause.IsOver(Now()))
            continue;
        try {
            // An errand with nothing to do does not start its pause, so it is asked again on the
            // next round.
            if (!errand.run(hands_, plan))
                continue;
            diary_.Done(errand.name);
            errand.pause.Take(Now());
        } catch (const PlayerError& error) {
            diary_.Stumbled(errand.name + ": " + error.what());
            errand.pause.Postpone(Now() + kStumblePause);
        }
        // One errand a step: the next step can first put away a window left open, and then starts
        // again from the most urgent.
        return true;
    }
    // Nothing was due or had work, so the whole list is left alone for the look-around period.
    lookAround_.Take(Now());
    errandsSince_.reset();
    return false;
}

// The first chore that acts ends the chain, so mining happens only when the other four find
// nothing to do.
bool Bot::WorkField() {
    return Chores::OpenBox(hands_) || Chores::Merge(hands_) || Chores::MakeRoom(hands_) || Chores::HitMonster(hands_) ||
           Chores::Mine(hands_);
}

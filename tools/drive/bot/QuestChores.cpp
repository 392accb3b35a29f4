/*
 * Collects what the game owes for tasks, story chapters, contracts and the album. Each chore
 * decides from the game's own state whether there is anything to do, and opens a window only then;
 * false means that nothing was pressed. Inside the windows it works through the controls by name,
 * with pauses for the game to answer. Tasks and album gifts are taken across several tabs in one
 * visit, while the story and the contracts are handled one at a time.
 */
#include "collections/album/CollectionItem.h"
#include "collections/album/CollectionViewer.h"
#include "collections/album/CollectionsController.h"
#include "drive/bot/Chores.h"
#include "drive/bot/Facts.h"
#include "engine/Button.h"
#include "engine/Popup.h"
#include "quests/contracts/ContractSlot.h"
#include "quests/contracts/ContractsController.h"
#include "quests/story/StoryQuestController.h"
#include "quests/tasks/QuestController.h"

#include <set>

using namespace Facts;

namespace {

constexpr auto kTaskList = "TaskListPopup";
constexpr auto kAlbum = "CollectionsPopup";
// Bounds the claims on one tab, should its button stay pressable.
constexpr int kMostClaims = 10;
constexpr double kCardSeconds = 2;

// Looked up with at(), which throws for a panel that has no entry here.
const std::map<QuestPanel, QString> kTaskTabs{{QuestPanel::Craft, "CraftTab"},
                                              {QuestPanel::Achievment, "ProgressTab"},
                                              {QuestPanel::Monsters, "MonstersTab"},
                                              {QuestPanel::Village, "VillageTab"}};

const std::map<CollectionsType, QString> kAlbumTabs{{CollectionsType::Blocks, "BlocksTab"},
                                                    {CollectionsType::Monsters, "MonstersTab"},
                                                    {CollectionsType::Items, "ItemsTab"},
                                                    {CollectionsType::Stickers, "StickersTab"}};

void TakeGifts(Hands& hands, CollectionsType type) {
    for (const CollectionViewer* viewer : Scene::FindAll<CollectionViewer>(hands.Window(kAlbum))) {
        if (viewer->Type() != type)
            continue;
        for (const CollectionItem* cell : viewer->Cells()) {
            if (cell->Status() != CollectionStatus::Uncollected)
                continue;
            // Asked for again before each gift, because this puts away whatever the last one
            // opened over the album.
            hands.Window(kAlbum);
            hands.Tap(hands.Reveal(cell->view));
            hands.Wait(1);
        }
    }
}

} // namespace

// Rewards to take are listed first.
bool Chores::ClaimTasks(Hands& hands, const Plan& /*plan*/) {
    const QuestController& tasks = *QuestController::Instance();
    // A set, so that a tab with several finished tasks is visited once.
    std::set<QuestPanel> panels;
    for (const Quest* task : tasks.quests) {
        if (task->IsFinished() && tasks.RewardAvailable(task))
            panels.insert(task->questPanel);
    }
    if (panels.empty())
        return false;
    hands.Press("TasksButton");
    for (const QuestPanel panel : panels) {
        hands.Press(kTaskList, kTaskTabs.at(panel));
        // Claims the reward at the head of the list until no button there can be pressed, since a
        // claim may bring the next one up.
        for (int claims = 0; claims < kMostClaims && hands.TryPress(kTaskList, "RewardButton"); ++claims)
            hands.Wait(0.5);
    }
    return true;
}

bool Chores::HandInStory(Hands& hands, const Plan& /*plan*/) {
    for (const StoryQuest* chapter : StoryQuestController::Instance()->GetQuests()) {
        if (!chapter->IsActive() || !StoryQuestController::HasGoalItems(chapter))
            continue;
        hands.Press("TasksButton");
        hands.Press(kTaskList, "StoryTab");
        // The chapter's Id is part of the control's path, which keeps another chapter's button
        // from being pressed.
        const QString button = chapter->Id + "/RewardButton";
        // Tries the button before each scroll and once after the last, so a row already in view
        // costs no scrolling. The list moves from the top in tenths; ten additions of 0.1 fall
        // just short of 1 in doubles, so the bottom is reached as well.
        for (double share = 0; !hands.TryPress(kTaskList, button) && share < 1; share += 0.1)
            hands.ScrollTo(kTaskList, share);
        hands.Wait(kCardSeconds);
        // The chapter's own state is the proof. This also catches a button that was never found in
        // the loop above.
        if (!chapter->IsFinished())
            throw PlayerError(chapter->Id + " did not take its items");
        return true;
    }
    return false;
}

bool Chores::TendContracts(Hands& hands, const Plan& /*plan*/) {
    const ContractsController& contracts = *ContractsController::Instance();
    for (const ContractSlot* slot : {&contracts.Simple(), &contracts.Complex()}) {
        if (!slot->IsUnlocked() || !slot->NeedsAttention())
            continue;
        // Both cards sit in one window and have controls of the same names, so the prefix picks
        // the card.
        const QString card = slot == &contracts.Simple() ? "SimpleContract/" : "ComplexContract/";
        hands.Press("ContractsButton");
        // A slot that needs attention without a reward waiting is taken to be offering a new
        // contract.
        hands.Press("ContractsPopup", card + (slot->Is(ContractState::Reward) ? "RewardButton" : "TakeContractButton"));
        return true;
    }
    return false;
}

bool Chores::CollectAlbumGifts(Hands& hands, const Plan& /*plan*/) {
    if (!Progress().CollectionsTutorialPassed())
        return false;
    QList<CollectionsType> tabs(kCollectionsTypes.begin(), kCollectionsTypes.end());
    // A negative index means that the collection has no gift left, and its tab is dropped. If all
    // are dropped, the album stays closed.
    tabs.removeIf([](CollectionsType type) {
        return CollectionsController::Instance()->Collection(type).FirstUncollected() < 0;
    });
    if (tabs.isEmpty())
        return false;
    hands.Press("CollectionButton");
    for (const CollectionsType type : tabs) {
        hands.Press(kAlbum, kAlbumTabs.at(type));
        hands.Wait(1);
        TakeGifts(hands, type);
    }
    return true;
}

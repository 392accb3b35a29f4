#include "field/saving/SaveMigrations.h"

#include "core/progress/BlocksMigrationCollection.h"
#include "core/progress/GameState.h"
#include "core/progress/UserProgress.h"
#include "core/progress/VersionState.h"
#include "engine/SavedNames.h"
#include "items/model/ItemsUtils.h"
#include "quests/tasks/QuestController.h"
#include "village/VillageProgress.h"
#include "village/buildings/BuildingInfo.h"

#include <QSet>

namespace {

using Quests = std::vector<Quest>;

constexpr quint64 kHuntEmeralds = 30;
constexpr quint64 kHuntArrows = 20;
constexpr quint64 kHuntItems = 1;

Quest* FirstContaining(Quests& quests, const QString& name) {
    const auto found = std::ranges::find_if(quests, [&](const Quest& quest) { return quest.Id.contains(name); });
    return found == quests.end() ? nullptr : &*found;
}

// The quests that the save already holds as finished. The repair leaves their reward as the game that wrote the save
// left it, taken or waiting: a save whose stamp is lost may be as new as this build, and a reward offered again would
// pay twice.
using Settled = QSet<QString>;

// Of a quest saved twice, the first record counts, as it does when the quest is restored.
Settled FinishedIn(const QList<StoredQuest>& records) {
    Settled seen;
    Settled settled;
    for (const StoredQuest& record : records) {
        if (!seen.contains(record.Id) && record.StateInPlay() == QuestState::Finished)
            settled.insert(record.Id);
        seen.insert(record.Id);
    }
    return settled;
}

void FinishQuestOnMigration(Quests& quests, const QString& name, const Settled& settled) {
    Quest* quest = FirstContaining(quests, name);
    if (quest && !settled.contains(quest->Id)) {
        quest->State = QuestState::Finished;
        quest->Alert = true;
        quest->RewardAvailable = true;
    }
}

void Restore(Quest& quest, const QList<StoredQuest>& records) {
    const auto stored = std::ranges::find(records, quest.Id, &StoredQuest::Id);
    const bool known = stored != records.end();
    quest.State = known ? stored->StateInPlay() : QuestState::Hidden;
    quest.Alert = known && stored->Alert;
    quest.RewardAvailable = !known || stored->RewardAvailable;
    if (known)
        quest.Reward = stored->Reward;
}

// Only the quest of the highest rung itself keeps its reward, unless the save already had it waiting.
void FinishIfRungReached(Quests& quests, Quest& quest, int maxOpenLevel, const Settled& settled) {
    if (!quest.IsLevelQuest() || !quest.RewardAvailable || settled.contains(quest.Id))
        return;
    // Cut, not rounded, as the builds that wrote these saves did: index 1.05 stands for rung 5.
    const int target = static_cast<int>(quest.Index * 100.0F) - 99;
    if (maxOpenLevel >= target)
        FinishQuestOnMigration(quests, quest.Id, settled);
    if (maxOpenLevel > target)
        quest.RewardAvailable = false;
}

// The buildings that stand and the stations that are unlocked: each finishes the quest of its name.
QStringList NamesAchieved() {
    const UserProgress* progress = UserProgress::Current();
    QStringList names;
    for (const BuildingInfo* building : std::as_const(VillageProgress::Instance()->buildings)) {
        if (progress->GetBuildingState(building->name).isBuilt)
            names.append(building->name);
    }
    for (const char* button : {"OvenButton", "MineButton", "BrewingStandButton", "EnchantmentTableButton"}) {
        if (progress->IsButtonUnlocked(button))
            names.append(button);
    }
    return names;
}

// False when the chain names a quest that does not exist.
bool MarkChain(Quests& quests, const Quest& quest) {
    if (!quest.IsFinished() || !quest.HasPrerequisite() || !quest.isChain)
        return true;
    QStringList links{quest.HiddenBeforeId};
    if (quest.Type == QuestType::Plot && !quest.HiddenBeforeIdInPlot.isEmpty())
        links.append(quest.HiddenBeforeIdInPlot);
    for (const QString& link : std::as_const(links)) {
        Quest* linked = FirstContaining(quests, link);
        if (!linked)
            return false;
        linked->isNextFinished = true;
    }
    return true;
}

// An income reward is never 0 once the game has finished its quest, so a 0 is one that the save lacks. The hunts'
// amounts are those of the builds that wrote the saves; a hunt that the save holds as finished keeps its own.
void SetReward(Quest& quest, const Settled& settled) {
    if (quest.rewardType == RewardType::Income) {
        if (quest.RewardAvailable && quest.IsFinished() && quest.Reward == 0)
            quest.Reward = quest.IncomeReward(UserProgress::Current()->CoinsPerSecond());
    } else if (quest.Type == QuestType::DefeatCount && !settled.contains(quest.Id)) {
        if (quest.rewardType == RewardType::Emerald)
            quest.Reward = kHuntEmeralds;
        else if (quest.rewardType == RewardType::Arrow)
            quest.Reward = kHuntArrows;
        else if (quest.rewardType == RewardType::Item)
            quest.Reward = kHuntItems;
    }
}

} // namespace

void SaveMigrations::MakeMigrations(const GameState& state, const QStringList& stationItems) {
    VersionState* version = VersionState::Instance();
    if (version->IsOutdatedVersion()) {
        ReplaceRetiredBlocks(*Assets::Load<BlocksMigrationCollection>("BlocksMigrationCollection"));
        RebuildQuests(state.MaxOpenLevel());
    }
    if (version->IsHigherVersion()) {
        for (const QString& name : stationItems) {
            ItemSO* item = ItemsUtils::Instance()->GetItemByName(name);
            if (item && UserProgress::Current()->IsButtonUnlocked(name))
                UserProgress::Current()->OnItemSeen(item, false);
        }
    }
    version->UpdateVersion();
}

void SaveMigrations::ReplaceRetiredBlocks(const BlocksMigrationCollection& renames) {
    QList<UserProgress::InventoryItem> stacks = UserProgress::Current()->GetAllInventory();
    for (UserProgress::InventoryItem& stack : stacks) {
        const ItemSO* item = ItemsUtils::Instance()->GetItemByName(stack.item);
        if (!item) {
            Log::Error("Error trying to convert item {0}", stack.item);
            continue;
        }
        const auto rename = std::ranges::find(renames.objects, item, &BlocksMigrationPreset::oldBlock);
        if (item->IsBlock() && rename != renames.objects.end())
            stack = {rename->newBlock->name, stack.slot, stack.value, {}, {}, 0};
    }
    UserProgress::Current()->ReplaceInventory(stacks);
}

void SaveMigrations::RebuildQuests(int maxOpenLevel) {
    StoredQuests stored;
    const QStringList errors = Json::Read(Preferences::Current().GetString(QuestController::QuestsJSON, "{}"), stored);
    if (!errors.isEmpty())
        return Log::Error("Something goes wrong during quests migration: {0}", errors.join("; "));
    if (stored.list.isEmpty())
        return;

    Quests& quests = Assets::Load<QuestCollection>("QuestCollection")->objects;
    // The rebuilt document keeps only the quests that the game has.
    for (const StoredQuest& record : std::as_const(stored.list)) {
        if (std::ranges::find(quests, record.Id, &Quest::Id) == quests.end())
            Saved::Unknown("quest", record.Id);
    }
    const QStringList achieved = NamesAchieved();
    const Settled settled = FinishedIn(stored.list);
    for (Quest& quest : quests) {
        Restore(quest, stored.list);
        FinishIfRungReached(quests, quest, maxOpenLevel, settled);
        if (achieved.contains(quest.Id))
            FinishQuestOnMigration(quests, quest.Id, settled);
        if (MarkChain(quests, quest))
            SetReward(quest, settled);
        else
            Log::Error("Error migration quest {0}", quest.Id);
    }
    stored.list = QList<StoredQuest>(quests.begin(), quests.end());
    SaveDocument(QuestController::QuestsJSON, stored);
}

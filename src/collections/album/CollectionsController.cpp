/*
 * Builds the album's saved lists at the start, catches them up with what the player has already
 * found, and then follows game events. An event's handler opens the matching entry, stores the
 * list if that changed anything, and refreshes the dots. The preset lists filled by LoadPresets
 * supply both the ids in play and the cells that the tabs show. The cheat panel takes a path of
 * its own, which raises statuses without storing them or touching the dots.
 */
#include "collections/album/CollectionsController.h"

#include "collections/album/CollectionButton.h"
#include "collections/album/CollectionItemList.h"
#include "collections/album/CollectionProgress.h"
#include "collections/album/CollectionReward.h"
#include "core/progress/UserProgress.h"
#include "field/ladder/MergeController.h"
#include "field/ladder/NewBlockPreview.h"
#include "field/monsters/MonsterPreset.h"
#include "field/monsters/MonstersController.h"
#include "quests/story/StoryQuestController.h"

namespace {

// What the cheat panel calls the item categories.
const QStringList kItemSections{"Ingredients", "Meltable Items", "Craftable Items", "Brewing Items"};

QStringList LevelIds(int first, int last) {
    QStringList ids;
    for (int level = first; level <= last; ++level)
        ids.append(ToText(level));
    return ids;
}

QStringList BlockCardIds() {
    return LevelIds(CollectionsController::START_BLOCK_CARD_LVL, CollectionsController::END_BLOCK_CARD_LVL);
}

QStringList ItemIds(const CollectionItemList& category) {
    QStringList ids;
    for (const ItemSO* item : category.items)
        ids.append(item->name);
    return ids;
}

// Relies on the order of the enum: Uncollected must be above Unavailable and below Collected, so
// that a closed entry gets a gift and a collected one keeps its status.
void OpenQuietly(StoredCollectionItem& entry) {
    entry.status = std::max(entry.status, CollectionStatus::Uncollected);
}

void OpenQuietly(StoredCollection& collection, const QStringList& ids) {
    for (StoredCollectionItem& entry : collection.list) {
        if (ids.contains(entry.id))
            OpenQuietly(entry);
    }
}

} // namespace

// The order matters. The presets supply the ids, the lists must be loaded before anything can be
// opened in them, and Listen comes last because it subscribes by what is still unavailable after
// the catching up.
void CollectionsController::Start() {
    LoadPresets();
    const UserProgress& progress = *UserProgress::Current();
    const MergeController& ladder = *MergeController::Instance();

    QStringList monsters;
    for (const MonsterPreset* monster : std::as_const(monstersPresets))
        monsters.append(monster->Id);
    QStringList items;
    for (const CollectionItemList* category : std::as_const(itemsPresets))
        items += ItemIds(*category);
    QStringList finishedQuests;
    for (const StoryQuest* quest : std::as_const(stickersPresets)) {
        if (quest->IsFinished())
            finishedQuests.append(quest->Id);
    }

    // No found ids are passed for blocks, and only finished quests for stickers: the
    // NewBlockReached call below opens the blocks and their cards up to the highest open level.
    LoadCollection(CollectionsType::Blocks, LevelIds(0, ladder.MaxPossibleBlock()), {});
    LoadCollection(CollectionsType::Monsters, monsters, progress.GetAllDefeatedMonsters());
    LoadCollection(CollectionsType::Items, items, progress.GetSeenItems());
    LoadCollection(CollectionsType::Stickers, StoryIds() + BlockCardIds(), finishedQuests);
    NewBlockReached(ladder.MaxOpenLevel());
    Listen();
}

void CollectionsController::LoadPresets() {
    // Keeps the addresses of the presets, not copies, so the collection they come from must stay
    // in place for as long as this controller uses them. Hidden monsters are left out here and so
    // never become ids in play.
    for (const MonsterPreset& monster : MonstersCollection::Presets()) {
        if (!monster.IsHidden)
            monstersPresets.append(&monster);
    }
    for (const ItemCategory category :
         {ItemCategory::Ingredients, ItemCategory::Melting, ItemCategory::Crafting, ItemCategory::Brewing})
        itemsPresets.append(Assets::Load<CollectionItemList>("Collections/" + EnumName(category)));
    rewardsPresets = Assets::Load<CollectionRewardsList>("Collections/Rewards");

    // The task list reorders the quests by their state, so their own order cannot settle a tie.
    stickersPresets = StoryQuestController::Instance()->GetQuests();
    // The pair compares levels first and indexes only on a tie: (10, 7) comes before (12, 1), and
    // (12, 1) before (12, 4). This sorts the controller's own list of pointers.
    std::ranges::sort(stickersPresets, {},
                      [](const StoryQuest* quest) { return std::pair(quest->HiddenBeforeLvl, quest->Index); });
}

// Load has to come first, because Open refuses ids that are not in play. Open also leaves alone an
// entry that already has a gift or was collected, so going through `found` again at each start
// gives nothing twice.
void CollectionsController::LoadCollection(CollectionsType type, const QStringList& ids, const QStringList& found) {
    StoredCollection& collection = Collection(type);
    collection.Load(ids);
    CollectionProgress::Instance()->KeepOnly(type, ids);
    for (const QString& id : ids) {
        if (found.contains(id))
            collection.Open(id);
    }
    // The walkthrough needs these two gifts each time it starts over.
    const bool taught = type == CollectionsType::Blocks || type == CollectionsType::Monsters;
    if (taught && !UserProgress::Current()->CollectionsTutorialPassed())
        collection.ReopenFirst();
    collection.Store();
}

// A complete collection costs nothing.
void CollectionsController::Listen() {
    // Counts entries in play only, so a leftover entry from another build does not keep a
    // subscription alive.
    const auto incomplete = [this](CollectionsType type) {
        return Collection(type).Count(CollectionStatus::Unavailable) > 0;
    };
    // One handler serves both collections, since reaching a level opens the block and its card.
    // Stickers also hold the story cards, so a single missing story card is enough to keep this
    // subscription.
    if (incomplete(CollectionsType::Blocks) || incomplete(CollectionsType::Stickers))
        NewBlockPreview::OnBricksMerge.Add(this, &CollectionsController::NewBlockReached);
    if (incomplete(CollectionsType::Monsters))
        MonstersController::OnMonsterKilled.Add(this, &CollectionsController::OnMonsterKilled);
    if (incomplete(CollectionsType::Items))
        UserProgress::OnNewItemSeen.Add(this, &CollectionsController::OnNewItemSeen);
    if (incomplete(CollectionsType::Stickers))
        StoryQuestController::OnQuestFinished.Add(this, &CollectionsController::OnQuestFinished);
    CollectionProgress::OnNewView.Add(this, &CollectionsController::UpdateButtonAlert);
}

// Opens every level up to the one reached and not just that one, so skipped levels are caught up,
// as the call from Start needs. With lvl 7, blocks 0 to 7 are opened, but among the block cards
// only 5, 6 and 7, since they begin at START_BLOCK_CARD_LVL.
void CollectionsController::NewBlockReached(int lvl) {
    const int reached = std::min(lvl, MergeController::Instance()->MaxPossibleBlock());
    for (const CollectionsType type : {CollectionsType::Blocks, CollectionsType::Stickers}) {
        bool opened = false;
        // The |= calls Open for each id; a short-circuiting || would stop opening after the first
        // success.
        for (const QString& id : LevelIds(0, reached))
            opened |= Collection(type).Open(id);
        if (opened)
            Collection(type).Store();
    }
    UpdateButtonAlert();
}

void CollectionsController::OnMonsterKilled(const MonsterPreset* monster) {
    OpenEntry(CollectionsType::Monsters, monster->Id);
}

void CollectionsController::OnNewItemSeen(ItemSO* item) {
    OpenEntry(CollectionsType::Items, item->name);
}

void CollectionsController::OnQuestFinished(StoryQuest* quest) {
    OpenEntry(CollectionsType::Stickers, quest->Id);
}

// An event that repeats for the same id is harmless: Open returns false and nothing is written,
// though the dots are still refreshed.
void CollectionsController::OpenEntry(CollectionsType type, const QString& id) {
    if (Collection(type).Open(id))
        Collection(type).Store();
    UpdateButtonAlert();
}

// Sets the status as given, with no check that it moves forward. A name without an entry changes
// nothing and leaves the dots as they were.
void CollectionsController::OnStatusChanged(CollectionsType type, const QString& name, CollectionStatus status) {
    StoredCollectionItem* entry = Collection(type).Find(name);
    if (!entry)
        return;
    entry->status = status;
    Collection(type).Store();
    UpdateButtonAlert();
}

const CollectionReward& CollectionsController::GenerateReward() const {
    return rewardsPresets->Draw();
}

// Below the unlock level this returns before touching anything, so the tabs' flags keep their
// values, which are false to begin with.
void CollectionsController::UpdateButtonAlert() {
    if (MergeController::Instance()->MaxOpenLevel() < CollectionButton::UNLOCK_LVL)
        return;
    // The flags are written in the order of kCollectionsTypes but read by enum value in
    // IsAlertActive, so that array must list the types in the enum's order.
    std::ranges::transform(kCollectionsTypes, alertActive_.begin(), [](CollectionsType type) {
        return !CollectionProgress::Instance()->NewIds(type).isEmpty();
    });
    ActivateAlert(std::ranges::any_of(alertActive_, std::identity()));
}

// Nothing is stored here, but a later Store of the same collection writes its whole list, these
// gifts included.
void CollectionsController::OpenItems(const QString& sectionName) {
    for (const CollectionsType type : kCollectionsTypes) {
        if (sectionName == "All" || sectionName == EnumName(type))
            OpenCollection(Collection(type));
    }
    // The names in kItemSections stand in the order in which LoadPresets appends the categories.
    // "Brewing Items" gives 3, the fourth list; any name that is not there gives -1, for which
    // value() returns null and nothing is opened.
    if (const CollectionItemList* category = itemsPresets.value(kItemSections.indexOf(sectionName)))
        OpenQuietly(Collection(CollectionsType::Items), ItemIds(*category));
    if (sectionName == "Story Stickers")
        OpenQuietly(Collection(CollectionsType::Stickers), StoryIds());
    if (sectionName == "Blocks Stickers")
        OpenQuietly(Collection(CollectionsType::Stickers), BlockCardIds());
}

void CollectionsController::OpenCollection(StoredCollection& collection) {
    for (StoredCollectionItem& entry : collection.list)
        OpenQuietly(entry);
}

QStringList CollectionsController::StoryIds() const {
    QStringList ids;
    for (const StoryQuest* quest : stickersPresets)
        ids.append(quest->Id);
    return ids;
}

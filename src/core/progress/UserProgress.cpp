/*
 * Loads the stored progress once, drops monsters and mystery chests that would confuse later
 * reads, then answers queries and changes from memory. Mutators change a field or list first and
 * then raise events; `ProgressUpdate` carries the priority, and `Save` later writes the whole
 * progress as one document. Lists with a key share `Find`, `Take` and `Put`, so a rewritten entry
 * ends up last. Field states live in a map of their own, each under its game id, and are loaded
 * and saved apart from the progress.
 */
#include "core/progress/UserProgress.h"

#include "core/progress/GameState.h"
#include "engine/Run.h"
#include "engine/Saturating.h"
#include "engine/SavedDocument.h"
#include "engine/SavedNames.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "field/chests/MysteryChestController.h"
#include "field/monsters/MonsterPreset.h"
#include "items/model/ItemSO.h"
#include "items/stations/ButtonItemActivator.h"
#include "store/blockshop/StorePanel.h"

namespace {

// Limits only what `SetInventoryItem` merges; `SaveInventoryItem` appends a larger stack
// unchanged.
constexpr int kLargestMergedStack = 64;

// Never announced as new: the rewards that are not things, and the gear that the store presents itself.
const QStringList notItemsList{"ExperienceItem",     "Goods",
                               "Building Blocks",    "Emeralds",
                               "Enchanted Helmet",   "Enchanted Chestplate",
                               "Enchanted Leggings", "Enchanted Boots",
                               "Enchanted Sword",    "Enchanted Pickaxe",
                               "Netherite Sword",    "Netherite Pickaxe",
                               "Netherite Helmet",   "Netherite Chestplate",
                               "Netherite Leggings", "Netherite Boots"};

// The first entry with this key, or an empty one.
template <class Entry> Entry Find(const QList<Entry>& list, QString Entry::*key, const QString& value) {
    // The result is a copy, so a change to it reaches the list only through `Put`. A missing key
    // gives default fields, which is why an unknown count reads as zero.
    const auto found = std::ranges::find(list, value, key);
    return found == list.end() ? Entry() : *found;
}

// The same, taken out of the list.
template <class Entry> Entry Take(QList<Entry>& list, QString Entry::*key, const QString& value) {
    const auto found = std::ranges::find(list, value, key);
    return found == list.end() ? Entry() : list.takeAt(found - list.begin());
}

// An entry that is written again moves to the end of its list. A damaged save may hold a key twice; the first is the
// one read, so none of the others may outlive a write and be read in its place.
template <class Entry> void Put(QList<Entry>& list, QString Entry::*key, const Entry& entry) {
    // `entry` must not refer to an element of `list`, as this removal would destroy it before the
    // append.
    list.removeIf([&](const Entry& held) { return held.*key == entry.*key; });
    list.append(entry);
}

// The document has one more member while something lies on a station.
struct ProgressWithStations {
    void Members(Record& record) {
        progress.Members(record);
        // Optional because `Save` leaves this member out when no station holds anything.
        record("stationItems", progress.stationItems, Saved::kOptional);
    }

    SavedProgress progress;
};

// What reads these lists reads the first entry of an id and writes it again at the end, so a second one would come
// to the fore at the next change. A damaged save may hold one; the first is kept, as it is the one that the game shows.
template <class Entry> void KeepFirstOfEach(QList<Entry>& list, QString Entry::*key) {
    QSet<QString> seen;
    // Entries are visited from the front, so ids A, B, A leave the first A and B. `seen` is
    // captured by reference and so outlives each single call.
    list.removeIf([&](const Entry& entry) {
        const bool again = seen.contains(entry.*key);
        seen.insert(entry.*key);
        return again;
    });
}

// A save of a build with monsters that this one lacks.
void KeepKnownMonsters(QList<SavedProgress::Monster>& kills) {
    kills.removeIf([](const SavedProgress::Monster& kill) {
        if (MonstersCollection::Find(kill.id))
            return false;
        Saved::Unknown("monster", kill.id);
        return true;
    });
    // Repeated counts are not summed: 5 and then 3 under one id leave 5.
    KeepFirstOfEach(kills, &SavedProgress::Monster::id);
}

// The progress, and the field's state under its game id.
const bool kDeclared =
    SavedDocuments::Declare<ProgressWithStations>(UserProgress::kKey) && SavedDocuments::Declare<GameState>([] {
        // Asked for inside the function, so each call gets the id of that moment. Without an id
        // there is no field document to name.
        const QString id = UserProgress::Current()->CurrentGameId();
        return id.isEmpty() ? QStringList() : QStringList{id};
    });

QString RunningMysteryChest() {
    return MysteryChestController::Instance()->CurrentId;
}

// The field's document is under the game id that the progress names.
QString GameIdIn(const QString& text) {
    // A struct with this one member is enough to find the id, and it leaves the `UserProgress`
    // instance out of the reading.
    struct {
        void Members(Record& record) { record("currentGameId", currentGameId); }
        QString currentGameId;
    } progress;
    Json::Read(text, progress);
    return progress.currentGameId;
}

// Before anything is in play, the field's document is tried under that id too.
const bool kFieldDeclared =
    (Preferences::DeclareNamedReader(UserProgress::kKey, GameIdIn, TryReading<GameState>, Completed<GameState>), true);

} // namespace

UserProgress::UserProgress() {
    // The wider document is read even if no station was in use, since one form has to accept both
    // kinds of save.
    ProgressWithStations document;
    LoadDocument(kKey, document);
    // Assigns the base part only; events and `gameStates` are not part of what is stored.
    SavedProgress::operator=(std::move(document.progress));
    // Both clean-ups work in memory and raise nothing, so the stored text stays as it was until
    // the next `Save`.
    KeepKnownMonsters(monsters);
    KeepFirstOfEach(mysteryChests, &MysteryChest::id);
    Log::Info("UserProgress : {0}", Preferences::Current().GetString(kKey, "{}"));
}

UserProgress::~UserProgress() = default;

void UserProgress::Save(GameSaveReason /*reason*/) const {
    if (stationItems.isEmpty()) {
        // The explicit type limits the document to the base part, without `stationItems`.
        SaveDocument<SavedProgress>(kKey, *this);
    } else {
        SaveDocument(kKey, ProgressWithStations{*this});
    }
}

void UserProgress::SetCoins(quint64 value) {
    coins = value;
    // The field is set first, so a listener that asks `Coins()` gets the new amount.
    OnCoinsUpdated.Raise(value);
    ProgressUpdate.Raise(Priority::NORMAL);
}

void UserProgress::AddCoins(quint64 amount) {
    // A plain sum of two `quint64` would wrap round to a small balance. Going through `SetCoins`
    // raises both events.
    SetCoins(SaturatingAdd(coins, amount));
}

void UserProgress::SetEmeralds(int value) {
    emeralds = value;
    OnEmeraldsUpdated.Raise(value);
    ProgressUpdate.Raise(Priority::CRITICAL);
}

void UserProgress::SetBuildingBlocks(int value) {
    Store(buildingBlocks, value, Priority::HIGH);
    // Carries no amount; a listener has to read `BuildingBlocks()`, which `Store` has already set.
    OnBricksAmountUpdated.Raise();
}

void UserProgress::SetCoinsPerSecond(quint64 value) {
    coinsPerSecond = value;
    OnCoinsPerSecondUpdated.Raise(value);
    ProgressUpdate.Raise(Priority::LOW);
}

void UserProgress::SetCollectibleVillageTutorialPassed(bool value) {
    cltblVillageTutorialPassed = value;
    // Only passing is announced. Setting false is still recorded, and setting true again announces
    // it again.
    if (value)
        OnCltblVillageTutorialPassed.Raise();
    ProgressUpdate.Raise(Priority::CRITICAL);
}

void UserProgress::SetCollectionsTutorialPassed(bool value) {
    collectionsTutorialPassed = value;
    if (value)
        OnCollectionTutorialPassed.Raise();
    ProgressUpdate.Raise(Priority::CRITICAL);
}

// The result lets callers announce an id only the first time; a repeat raises no update either.
bool UserProgress::AddOnce(QStringList& list, const QString& id, Priority priority) {
    if (list.contains(id))
        return false;
    list.append(id);
    ProgressUpdate.Raise(priority);
    return true;
}

bool UserProgress::IsItemSeen(const QString& id) const {
    return notItemsList.contains(id) || seenItems.contains(id);
}

void UserProgress::OnItemSeen(ItemSO* item, bool fireEvent, bool forceFire) {
    // Comes before the checks, so even a block or an item already seen is announced, whatever
    // `fireEvent` says.
    if (forceFire)
        return OnNewItemSeen.Raise(item);
    if (item->IsBlock() || IsItemSeen(item->name))
        return;
    // Recorded before the event, so a listener that asks `IsItemSeen` is told true.
    seenItems.append(item->name);
    if (fireEvent)
        OnNewItemSeen.Raise(item);
    ProgressUpdate.Raise(Priority::NORMAL);
}

void UserProgress::OnButtonUnlock(ItemSO* item) {
    if (IsButtonUnlocked(item->name))
        return;
    // Recorded before any button or listener is reached; a nested call for the same item then
    // returns at once.
    unlockedButtons.append(item->name);
    for (ButtonItemActivator* button : Scene::FindAll<ButtonItemActivator>(&Run::Current().GetStage())) {
        if (button->Object()->objectName() == item->name)
            button->Activate(true);
    }
    ProgressUpdate.Raise(Priority::NORMAL);
    // Raises an update of its own if the item is new, and does nothing for a block or a seen one.
    OnItemSeen(item, true);
    ButtonUnlocked.Raise(item);
}

// Shares the list with the overload above, so a name unlocked by either is skipped by both. This
// one touches no button in the scene and marks nothing as seen.
void UserProgress::OnButtonUnlock(const QString& name) {
    if (AddOnce(unlockedButtons, name, Priority::NORMAL))
        ButtonNameUnlocked.Raise(name);
}

void UserProgress::OnItemPurchased(const QString& item, bool consumable) {
    // A consumable skips `AddOnce`, so each purchase is announced and none is recorded. Other
    // items are announced once, until `RemovePurchasedItem` takes them out.
    if (consumable || AddOnce(purchasedItems, item, Priority::CRITICAL))
        OnNewItemPurchased.Raise(item);
}

void UserProgress::RemovePurchasedItem(const QString& item) {
    if (purchasedItems.removeAll(item) > 0)
        ProgressUpdate.Raise(Priority::CRITICAL);
}

void UserProgress::OnSuperSalePurchased(const QString& item) {
    AddOnce(purchasedSuperSales, item, Priority::CRITICAL);
}

void UserProgress::OnSaleExpired(const QString& id) {
    AddOnce(expiredSales, id, Priority::NORMAL);
}

UserProgress::MysteryChest UserProgress::GetCurrentMysteryChest() const {
    return Find(mysteryChests, &MysteryChest::id, RunningMysteryChest());
}

void UserProgress::OnMysteryChestInit() {
    const QString id = RunningMysteryChest();
    // An offer that is already listed keeps its counts and its place.
    if (std::ranges::count(mysteryChests, id, &MysteryChest::id) == 0)
        mysteryChests.append({id});
    ProgressUpdate.Raise(Priority::CRITICAL);
}

void UserProgress::OnMysteryChestBuy() {
    CountMysteryChest(&MysteryChest::boughtCount);
}

void UserProgress::OnMysteryChestExpire() {
    CountMysteryChest(&MysteryChest::expiredCount);
}

void UserProgress::CountMysteryChest(int MysteryChest::*counter) {
    MysteryChest chest = GetCurrentMysteryChest();
    // An offer not yet listed comes back with an empty id, and would be stored under that without
    // this line.
    chest.id = RunningMysteryChest();
    chest.*counter = SaturatingAdd(chest.*counter, 1);
    Put(mysteryChests, &MysteryChest::id, chest);
    ProgressUpdate.Raise(Priority::CRITICAL);
}

int UserProgress::GetMonsterDefeatCount(const QString& id) const {
    return Find(monsters, &Monster::id, id).value;
}

QStringList UserProgress::GetAllDefeatedMonsters() const {
    QStringList ids;
    for (const Monster& monster : monsters)
        ids.append(monster.id);
    return ids;
}

void UserProgress::OnMonsterKilled(const MonsterPreset* monster, int amount) {
    OnMonsterKilled(monster->Id, amount);
}

void UserProgress::OnMonsterKilled(const QString& id, int amount) {
    // The old count is read before `Put` removes its entry: 4 kills and 3 more give one entry of
    // 7, now last in the list.
    Put(monsters, &Monster::id, {id, SaturatingAdd(GetMonsterDefeatCount(id), amount)});
    ProgressUpdate.Raise(Priority::NORMAL);
}

void UserProgress::OnItemEquip(const QString& name, const QString& type, const QString& enchantmentId,
                               const QString& potionId, int potionValue) {
    // The key is the type, not the name, so a new item replaces the one worn of its type.
    Put(equipItems, &EquipItem::type, {name, type, enchantmentId, potionId, potionValue});
    ProgressUpdate.Raise(Priority::NORMAL);
}

void UserProgress::OnItemUnequip(const QString& type) {
    Take(equipItems, &EquipItem::type, type);
    ProgressUpdate.Raise(Priority::NORMAL);
}

void UserProgress::SaveInventoryItem(const QString& name, int slot, int value, const QString& enchantmentId,
                                     const QString& potionEffectId, int potionEffectValue) {
    inventoryItems.append({name, slot, value, enchantmentId, potionEffectId, potionEffectValue});
    ProgressUpdate.Raise(Priority::NORMAL);
}

void UserProgress::SetInventoryItem(const QString& name, int slot, int value, const QString& enchantmentId,
                                    const QString& potionEffectId, int potionEffectValue) {
    const auto roomy = std::ranges::find_if(inventoryItems, [&](const InventoryItem& stack) {
        // A stack of 40 takes in 20 but not 30, which would make 70. The sum is done in 64 bits,
        // as two large `int` values could overflow.
        return stack.item == name && qint64{stack.value} + value <= kLargestMergedStack;
    });
    const InventoryItem merged =
        roomy == inventoryItems.end() ? InventoryItem() : inventoryItems.takeAt(roomy - inventoryItems.begin());
    // With no match `merged.value` is 0 and this is a plain append. The slot comes from the call,
    // not from the stack taken in.
    SaveInventoryItem(name, slot, SaturatingAdd(merged.value, value), enchantmentId, potionEffectId, potionEffectValue);
}

UserProgress::BuildingState UserProgress::GetBuildingState(const QString& name) const {
    return Find(buildings, &BuildingState::name, name);
}

void UserProgress::SetBuildingState(const QString& name, bool isBuilt, int amount) {
    // The amount replaces the stored bricks; it is not added to them.
    Put(buildings, &BuildingState::name, {name, isBuilt, amount});
    ProgressUpdate.Raise(Priority::NORMAL);
}

UserProgress::CollectibleBuildingState UserProgress::GetCollectibleBuildingState(const QString& name) const {
    return Find(collectibleBuildings, &CollectibleBuildingState::name, name);
}

void UserProgress::SetCollectibleBuildingState(const QString& name, bool isBuilt, int bricksAmount,
                                               int resourcesAmount) {
    Put(collectibleBuildings, &CollectibleBuildingState::name, {name, isBuilt, bricksAmount, resourcesAmount});
    ProgressUpdate.Raise(Priority::NORMAL);
}

GameState* UserProgress::GetGameState(const QString& id) {
    if (id.isEmpty())
        return nullptr;
    if (const auto cached = gameStates.find(id); cached != gameStates.end())
        return cached->second.get();
    auto state = std::make_unique<GameState>();
    // Only a successful load is cached, so after a failure the next call tries again.
    return LoadDocument(id, *state) ? SetGameState(id, std::move(state)) : nullptr;
}

GameState* UserProgress::SetGameState(const QString& id, std::unique_ptr<GameState> state) {
    // The old state dies in this assignment, so pointers to it from earlier calls must no longer
    // be used.
    return (gameStates[id] = std::move(state)).get();
}

void UserProgress::SaveGameState(const QString& id) {
    // Writes only a state held in memory; for another id nothing happens and its document stays as
    // it is.
    if (const auto cached = gameStates.find(id); cached != gameStates.end())
        SaveDocument(id, *cached->second);
}

void UserProgress::ClearState() {
    // May load the state first, so that a field not yet in memory is reset too.
    if (GameState* state = GetGameState(currentGameId))
        state->ResetState();
    coins = 0;
    buildingBlocks = goods = goodsTotal = contractsTotal = 0;
    monsters.clear();
    buildings.clear();
    activeSale.clear();
    purchasesInProgress.clear();
    purchasesToRestore.clear();
    unlockedButtons.clear();
    inventoryItems.clear();
    // Once this is empty, the next `Save` writes the shorter document.
    stationItems.clear();
    equipItems.clear();
    seenItems.clear();
    StorePanel::reset = true;
    // Only the field is written here; the cleared progress stays in memory until `Save` runs.
    SaveGameState(currentGameId);
}

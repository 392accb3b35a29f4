/*
 * Fills the cheat panel's lists once at the start, then carries out the chosen actions through the
 * game's controllers. Setters in the header record a row or a number, and an action reads those
 * fields when it is called, so choosing alone changes nothing in the game. Lists of items and
 * buildings are read by row index, while monsters, collections and offers are remembered by their
 * text. Separators and rows that do not exist mostly end an action early.
 */
#include "devtools/cheats/GridstashCheatMenu.h"

#include "collections/album/CollectionsController.h"
#include "collections/skins/SkinsProgress.h"
#include "core/progress/UserProgress.h"
#include "core/review/NotificationsGenerator.h"
#include "devtools/cheats/BuildingCheats.h"
#include "devtools/cheats/OfferCheats.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Popup.h"
#include "engine/Saturating.h"
#include "field/ChestBridge.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/BlockSpawner.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonsterFight.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerExperience.h"
#include "field/stats/PlayerStats.h"
#include "items/model/Item.h"
#include "quests/contracts/ContractsController.h"
#include "quests/tasks/QuestController.h"
#include "services/Services.h"
#include "services/system/NotificationService.h"
#include "store/sales/SaleController.h"
#include "village/VillageProgress.h"
#include "village/bonuses/VillageBonusController.h"

using CheatRoster::FILLER_STR;

namespace {

// Goods are the one balance here with a ceiling of their own; the others are bounded by their
// number type.
constexpr int kMostGoods = 130;
constexpr double kDragonslayerChestTime = 10 * kSecondsPerMinute;
constexpr double kSkinEventOverdue = 5 * kSecondsPerMinute;

GameController& Game() {
    return *GameController::Instance();
}

// The result is cut to the range from 0 to `most`. With 120 goods and a limit of 130, adding 20
// gives 130; a balance of 10 with -25 added gives 0.
int Sum(int balance, int amount, int most = std::numeric_limits<int>::max()) {
    return std::clamp(SaturatingAdd(balance, amount), 0, most);
}

// Coins are unsigned, so a loss is subtracted as a size and cut to what is there: 100 coins with
// an amount of -250 end at 0 and do not wrap round.
quint64 Sum(quint64 coins, int amount) {
    // Widened before abs, because the size of the lowest int does not fit in an int.
    const auto size = static_cast<quint64>(std::abs(qint64{amount}));
    return amount < 0 ? coins - std::min(coins, size) : SaturatingAdd(coins, size);
}

// Whether there is such an entry, and one of it found room in the chest.
bool Give(const ItemSO* entry) {
    // A null entry, which is how a separator arrives here, fails before the chest is touched.
    return entry && Game().Chest().AddItemToInventory(Item(entry), 1).left == 0;
}

// A timed chest's controller follows one block, so a second of a kind would strand the first on the field.
bool IsOnField(BrickType chest) {
    return std::ranges::any_of(Game().Grid().Blocks(),
                               [chest](const BrickController* block) { return block->Type() == chest; });
}

void SpawnChest(BrickType chest) {
    Game().Spawner().SpawnBrick(0, chest, false, false);
}

} // namespace

void GridstashCheatMenu::Start() {
    using namespace CheatRoster;
    // Applies when the panel's object is itself a popup; on another kind of object the cast gives
    // null and nothing is shown.
    if (auto* root = qobject_cast<Popup*>(Object()); root && !root->IsOpen())
        root->Show();

    // The items are fetched before their names are taken below, so that both lists have the same
    // rows. They are not fetched again later.
    items = Items();
    armor = Armor();
    blocks = Blocks();
    // Row 0 stands for the technical village, rows 1 to 22 are its buildings, row 23 is a
    // separator and rows 24 to 30 are the premium buildings.
    const Table village = Table{{"All Technical Village", "Village"}} + technicalVillage +
                          Table{{FILLER_STR, FILLER_STR}} + premiumVillage;
    // Row 0 stands for the whole list and rows 1 to 16 are single buildings. There is no
    // separator.
    const Table collectibles = Table{{"All Collectible Village", "Collectible Village"}} + collectibleBuildingMapping;
    buildings = Values(village);
    collectibleBuildings = Values(collectibles);

    itemsDropdown = Names(items);
    armorDropdown = Names(armor);
    blocksDropdown = Names(blocks);
    villageDropdown = Names(village);
    collectibleVillageDropdown = Names(collectibles);
    resourcesDropdown = resources;
    monstersDropdown = monsters;
    collectionsDropdown = collections;
    offersDropdown = Names(offersMapping);
    // One signal serves all the list properties, so it comes after the last of them is filled.
    Q_EMIT changed();
}

// Text that does not parse, such as "", "12x" or a number too large for an int, leaves the old
// value in place. A minus sign is accepted, which is how an amount can be taken away.
void GridstashCheatMenu::Enter(int& value, const QString& text) {
    bool isNumber = false;
    if (const int number = text.toInt(&isNumber); isNumber)
        value = number;
}

void GridstashCheatMenu::GenerateItem() {
    // QList::value gives null for an index outside the list, so a missing row ends here just as a
    // separator does.
    const ItemSO* entry = items.value(currentItem);
    if (!entry)
        return;
    // Given one by one, so a chest that fills up keeps what went in: with an amount of 5 and room
    // for 3, three are added and the fourth try ends the loop. An amount of 0 or less adds none.
    for (int given = 0; given < currentItemAmount; ++given) {
        if (!Give(entry))
            break;
    }
    Game().Chest().Save();
}

void GridstashCheatMenu::GenerateArmorItem() {
    ItemSO* entry = armor.value(currentArmor);
    if (!entry)
        return;
    // The item is marked as seen only if it found room in the chest.
    if (Give(entry))
        UserProgress::Current()->OnItemSeen(entry, true, false);
    Game().Chest().Save();
}

void GridstashCheatMenu::GenerateBlock() {
    // The row needs no check here, since Give turns a null entry away.
    Give(blocks.value(currentBlock));
}

// Both the chest and the stored inventory are emptied before the bonuses and the gold rate are
// updated, so neither update runs while the old items are still there.
void GridstashCheatMenu::CleanInventory() {
    Game().Chest().RemoveAll();
    UserProgress::Current()->ClearInventory();
    VillageBonusController::Instance()->UpdateBonuses();
    Game().Stats().UpdateGoldPerSecond(false);
}

void GridstashCheatMenu::AddResource() {
    // Chosen by text and not by index, so the rows can be reordered freely. A row outside the list
    // gives an empty text, which matches no branch.
    const QString resource = CheatRoster::resources.value(currentResource);
    const int amount = currentCurrentResourceAmount;
    // Experience is handed the amount itself, while the other branches work out a new balance with
    // Sum and set that.
    if (resource == "Experience")
        Game().Experience().AddExperience(amount, false);
    else if (resource == "Gold")
        UserProgress::Current()->SetCoins(Sum(UserProgress::Current()->Coins(), amount));
    else if (resource == "Building Blocks")
        AddBlocks();
    else if (resource == "Emeralds")
        AddEmeralds();
    else if (resource == "Goods")
        VillageProgress::Instance()->SetGoods(Sum(VillageProgress::Instance()->Goods(), amount, kMostGoods));
}

// Reads the same amount field as AddResource, so it can also be called without a chosen resource.
void GridstashCheatMenu::AddBlocks() {
    VillageProgress* village = VillageProgress::Instance();
    village->SetBuildingBlocks(Sum(village->BuildingBlocks(), currentCurrentResourceAmount));
}

void GridstashCheatMenu::AddEmeralds() {
    VillageProgress* village = VillageProgress::Instance();
    village->SetEmeralds(Sum(village->Emeralds(), currentCurrentResourceAmount));
}

void GridstashCheatMenu::SpawnMonster() {
    // Without a preset for the chosen name, the current monster stays.
    if (const MonsterPreset* monster = MonstersController::Instance()->GetMonster(currentMonster))
        Game().Fight().SetCurrentMonster(monster);
}

void GridstashCheatMenu::KillMonster() {
    const int kills = UserProgress::Current()->GetMonsterDefeatCount(currentMonster);
    // The cut is made on the total, and the difference is passed on. With 3 kills, an amount of
    // -10 becomes -3, so the count can drop to 0 but not below; an amount of 5 stays 5.
    if (const MonsterPreset* monster = MonstersController::Instance()->GetMonster(currentMonster))
        MonstersController::Instance()->KillMonsters(monster, Sum(kills, currentMonstersAmount) - kills);
}

void GridstashCheatMenu::SpawnMysteryChest() {
    if (!IsOnField(BrickType::Mystery))
        SpawnChest(BrickType::Mystery);
}

void GridstashCheatMenu::SpawnDragonSlayerChest() {
    if (IsOnField(BrickType::DragonSlayer))
        return;
    // Set to ten minutes from now. This comes after the check, so the timer of a chest already on
    // the field is left as it is.
    MergeController::Instance()->UpdateDragonslayerChestTimer(Clock::UtcNow().AddSeconds(kDragonslayerChestTime));
    SpawnChest(BrickType::DragonSlayer);
}

void GridstashCheatMenu::SpawnSkinChest() {
    if (IsOnField(BrickType::Skin))
        return;
    // Passes a default-constructed value, not a moment counted from now as the dragon slayer chest
    // does.
    MergeController::Instance()->UpdateSkinChestTimer({});
    SpawnChest(BrickType::Skin);
}

// Spawns without looking for another of its kind, so repeated calls can put several on the field.
void GridstashCheatMenu::SpawnRewardedChest() {
    SpawnChest(BrickType::RewardedAds);
}

void GridstashCheatMenu::SetBuildingLevel() {
    // An index outside the list falls back to the separator text, so one comparison covers both
    // cases.
    const QString chosen = buildings.value(currentBuilding, FILLER_STR);
    if (chosen == FILLER_STR)
        return;
    Log::Info("Upgraded {0} to {1}", chosen, currentBuildingLevel);
    // Row 0 runs through the technical formats and leaves the premium buildings out. Its own
    // value, "Village", is a label for the log and is not used as a format.
    for (const QString& format : currentBuilding == 0 ? Values(CheatRoster::technicalVillage) : QStringList{chosen})
        BuildingCheats::UpgradeBuildingLvl(format, currentBuildingLevel);
    // Once after the loop, when the levels of every chosen building are in place.
    VillageBonusController::Instance()->UpdateBonuses();
}

void GridstashCheatMenu::SetCollectibeBuildingLevel() {
    const QString chosen = collectibleBuildings.value(currentCollectibleBuilding);
    Log::Info("Upgraded {0} to {1}", chosen, currentCollectibleBuildingLevel);
    // Here `mid(1)` drops the "all" row itself and leaves the 16 building formats.
    for (const QString& format : currentCollectibleBuilding == 0 ? collectibleBuildings.mid(1) : QStringList{chosen})
        BuildingCheats::UpgradeCollectibleBuildingLvl(format, currentCollectibleBuildingLevel);
    VillageBonusController::Instance()->UpdateBonuses();
}

void GridstashCheatMenu::SpawnOffer() {
    // The row of the name in the list is also its row in offersMapping, because Names keeps one
    // text per entry. "Enigma chest" is row 2 in both, which gives the id "enigma_chest".
    if (currentOffer != FILLER_STR)
        OfferCheats::Show(CheatRoster::offersMapping.value(offersDropdown.indexOf(currentOffer)).value);
}

void GridstashCheatMenu::OpenAdsSale() {
    SaleController::Instance()->ForceShowAdsPopup();
}

void GridstashCheatMenu::SuperSaleResetIaps() {
    // The setter is given the text "true", not a bool.
    UserProgress::Current()->SetSuperSaleAvailable("true");
}

void GridstashCheatMenu::OpenAllSkins() {
    SkinsProgress* skins = SkinsProgress::Instance();
    for (const SkinPreset& skin : skins->SkinPresets()) {
        // Skins in another state than Unavailable are left as they are.
        if (skin.Status == SkinStatus::Unavailable)
            skins->OpenSkin(skin.Id, true);
    }
}

void GridstashCheatMenu::SkipSkinEventWaitingTime() {
    // The negative offset puts the timer's moment five minutes into the past, so it has already
    // gone by.
    MergeController::Instance()->UpdateRewardedSkinTimer(Clock::UtcNow().AddSeconds(-kSkinEventOverdue));
}

void GridstashCheatMenu::OpenCollection() {
    // The separator is a row like the others in the list, so it has to be turned away here.
    if (currentCollection != FILLER_STR)
        CollectionsController::Instance()->OpenItems(currentCollection);
}

void GridstashCheatMenu::OpenQuests() {
    QuestController::Instance()->OpenAllQuests();
}

void GridstashCheatMenu::NextSimpleContract() {
    ContractsController::Instance()->NextSimpleContract(false);
}

void GridstashCheatMenu::NextComplexContract() {
    ContractsController::Instance()->NextComplexContract(false);
}

void GridstashCheatMenu::SkipContractWaitingTime() {
    ContractsController::Instance()->SkipWaitingTime();
}

// Borrows title and text from the pick-gold reminder; only the moment comes from the panel.
void GridstashCheatMenu::AddNotification() {
    const Notification reminder = NotificationsGenerator::GeneratePickGoldReminder();
    // The typed number counts minutes: 3 gives a moment 180 seconds from now. Zero or a negative
    // number is not turned away here, and gives a moment that is not in the future.
    Services::Notifications().Schedule(
        {.channel = "game_channel0",
         .title = reminder.title,
         .text = reminder.description,
         .fireTime = Clock::Now().AddSeconds(currentNotificationTime * kSecondsPerMinute)});
}

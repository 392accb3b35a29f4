/*
 * Takes the chest through three states: armed by a trigger level, due after a random number of
 * landed blocks, and on the field as currentChest. CheckSpawnTrigger arms it, CheckSpawnCounter
 * makes it due, and the field asks NeedToSpawn and then calls SpawnChest. DestroyChest ends its
 * stay, whether it ran out or was bought. The flags live in memory only, and one chest at most is
 * armed at a time.
 */
#include "collections/skinchest/SkinChestController.h"

#include "collections/skins/SkinInfoPopup.h"
#include "collections/skins/SkinsProgress.h"
#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/progress/UserProgress.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Popups.h"
#include "engine/Random.h"
#include "field/GameController.h"
#include "field/blocks/BrickController.h"
#include "field/grid/FieldGrid.h"
#include "field/ladder/MergeController.h"
#include "store/catalogue/IAPProductId.h"
#include "store/front/PremiumStoreInitializer.h"
#include "store/front/StoreFeedback.h"

namespace {

// Must stay in ascending order: IsTriggerLevel searches it by halves and treats the front as the
// special earliest level.
constexpr std::array triggerBlockLevels{8,  11, 13, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45,
                                        48, 51, 54, 57, 60, 63, 66, 69, 72, 75, 78, 81, 84, 87};
constexpr int kFewestBlocksBeforeChest = 2;
constexpr int kMostBlocksBeforeChest = 5;

bool AllChestSkinsOwned() {
    return SkinsProgress::Instance()->GetNextChestSkinId() == SkinsProgress::kNone;
}

// The earliest chest comes only to a player who has bought a mystery chest.
bool IsTriggerLevel(int level) {
    const UserProgress& progress = *UserProgress::Current();
    // Level 8 is decided here and never reaches the search below. Level 11 is the first that arms
    // a chest for everyone.
    if (level == triggerBlockLevels.front()) {
        return progress.IsItemPurchased(IAPProductId::mystery_chest) ||
               progress.IsItemPurchased(IAPProductId::mystery_chest_alt);
    }
    return std::ranges::binary_search(triggerBlockLevels, level);
}

} // namespace

// Defaulted here, where BrickController is a complete type; the header only declares it.
SkinChestController::SkinChestController() = default;
SkinChestController::~SkinChestController() = default;

void SkinChestController::Start() {
    if (AllChestSkinsOwned())
        return Log::Info("Not registered for events to spawn skin chests - all chests bought");
    MergeController::UnlockedNewLevel.Add(this, &SkinChestController::CheckSpawnTrigger);
    GameController::OnBrickSpawn.Add(this, &SkinChestController::CheckSpawnCounter);
    Log::Info("Registered for events to spawn skin chests");
}

void SkinChestController::CheckSpawnTrigger(bool value, int level) {
    if (!value)
        return;
    // The last skin may have been bought since Start, so ownership is checked again and both
    // subscriptions end together.
    if (AllChestSkinsOwned()) {
        MergeController::UnlockedNewLevel.Remove(this);
        GameController::OnBrickSpawn.Remove(this);
        return Log::Info("Unsubscribe from skin - all bought");
    }
    // A level reached while a chest is only due arms the next one, which follows once that has left the field.
    if (needToSpawn || currentChest || !IsTriggerLevel(level))
        return;
    needToSpawn = true;
    // The bounds passed are 2 and 6, the second being one past kMostBlocksBeforeChest.
    spawnCounter = Random::Int(kFewestBlocksBeforeChest, kMostBlocksBeforeChest + 1);
    MergeController::Instance()->UpdateSkinChestTimer({});
    Log::Info("Need to spawn skin chest after {0} merges", spawnCounter);
}

void SkinChestController::CheckSpawnCounter() {
    if (!needToSpawn)
        return;
    // The increment sits inside the log call, so removing this line would stop the count. With
    // spawnCounter at 3, the first two blocks return below and the third makes the chest due.
    Log::Info("Skin chest spawn counter = {0}", ++currentCounter);
    if (currentCounter < spawnCounter)
        return;
    needToSpawn = false;
    needToSpawnChest = true;
    // Starts the next armed chest's count from zero.
    currentCounter = 0;
}

// The due flag survives while a chest is on the field. currentChest is a QPointer and turns null
// when its brick is deleted, so a chest that goes in some other way does not block the next one.
bool SkinChestController::NeedToSpawn() const {
    return needToSpawnChest && !currentChest;
}

// Clears the due flag, so that one due chest claims one mined block. It does not set currentChest.
void SkinChestController::SpawnChest() {
    needToSpawnChest = false;
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::SkinChestSpawn);
}

void SkinChestController::DestroyChest() {
    if (!currentChest)
        return;
    // The exchange empties currentChest before DestroyBrick runs, so code that the call sets off
    // already sees no chest.
    GameController::Instance()->Grid().DestroyBrick(std::exchange(currentChest, nullptr));
    // A chest that was armed meanwhile gets a life of its own, also after this one has been bought.
    MergeController::Instance()->UpdateSkinChestTimer({});
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::SkinChestExpire);
}

void SkinChestController::ShowPopup() {
    if (!IsPopupOpen())
        Popups::Show(kPopupName);
}

bool SkinChestController::IsPopupOpen() const {
    return Popups::IsVisible(kPopupName);
}

void SkinChestController::ClosePopup() {
    if (Popup* popup = Popups::Visible(kPopupName))
        popup->Hide();
}

// Follows the choice made by the last UpdatePrice; until then it is the regular product, and the
// price reads "?".
QString SkinChestController::ProductId() const {
    return useAlternativePrice ? IAPProductId::skin_chest_alt : IAPProductId::skin_chest;
}

void SkinChestController::UpdatePrice() {
    // Must be set before the price is asked for, because ProductId reads it.
    useAlternativePrice = SkyconfInitializer::Instance()->UseAlternativeIAP(IAPProductId::skin_chest);
    priceText = PremiumStoreInitializer::Instance()->GetPrice(ProductId());
}

void SkinChestController::OnBuyClick() {
    // The popup can still be open when the last skin is already owned, so the purchase is refused
    // here before the store is asked.
    if (AllChestSkinsOwned())
        return StoreFeedback::Refuse("Notifications.AlreadyBought");
    PremiumStoreInitializer::Instance()->OnPremiumPurchase(ProductId());
}

// DestroyChest does nothing if the chest has already left the field, so a purchase that completes
// late still closes the popup and is reported.
void SkinChestController::GrabChest() {
    DestroyChest();
    ClosePopup();
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::SkinChestBuy);
}

void SkinChestController::OpenInfo(int id) {
    if (Popup* popup = Popups::Get(skinInfoPopupName))
        popup->Find<SkinInfoPopup>()->Open(id);
}

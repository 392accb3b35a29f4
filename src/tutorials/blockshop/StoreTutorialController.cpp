/*
 * Narrows the shop down to a single buy button, waits for its press and then hands control back to
 * the field's walkthrough. It acts only while StoreTutorialInProgress is set, so ordinary visits
 * to the shop are left alone. PurchaseBlock switches the buy buttons off and BlockBought switches
 * them on again.
 */
#include "tutorials/blockshop/StoreTutorialController.h"

#include "core/progress/UserProgress.h"
#include "engine/Log.h"
#include "engine/Popup.h"
#include "engine/Saturating.h"
#include "store/blockshop/StoreItem.h"
#include "store/blockshop/StorePanel.h"
#include "tutorials/WalkthroughFlags.h"
#include "ui/ScrollBar.h"

namespace {

constexpr double kOpeningTime = 0.1;
// Where the list shows the block.
constexpr double kListPosition = 0.967;
constexpr quint64 kSpareCoins = 100;

} // namespace

void StoreTutorialController::Start() {
    PopupWalkthrough::Start();
    for (const Button* button : Scene::FindAll<Button>(popup))
        Log::Info("{0}", button->objectName());
}

void StoreTutorialController::OnPopupShown() {
    if (StoreTutorialInProgress.Value())
        StartRoutine(PurchaseBlock());
}

Routine StoreTutorialController::PurchaseBlock() {
    // The shop keeps rewriting whether its buttons are interactable, so those are switched off instead.
    const QList<StoreItem*> cells = popup->Find<StorePanel>()->Previews();
    for (StoreItem* cell : cells)
        cell->SetBuyEnabled(false);
    EnableButtons(false);
    Log::Info("Buttons disabled");
    co_await Seconds(kOpeningTime);

    popup->Find<ScrollBar>()->SetValue(kListPosition);
    Scene::Layout();
    // Cell ids are matched with block levels, so the list has to hold a cell whose id is
    // kBoughtLevel.
    StoreItem* cell = *std::ranges::find(cells, StartStoreTutorial::kBoughtLevel, &StoreItem::id);
    // Coins are set, not added: with 300 held and a price of 500, the player gets 600, which
    // leaves 100 after buying. Whoever can already pay gets nothing.
    if (UserProgress::Current()->Coins() < cell->Price())
        UserProgress::Current()->SetCoins(SaturatingAdd(cell->Price(), kSpareCoins));
    cell->SetBuyEnabled(true);
    cell->UpdatePreview();
    QQuickItem* row = Scene::Find(popup, Format("BlockCell_{0}", cell->id));
    auto* button = qobject_cast<Button*>(Scene::Find(row, "BuyButton"));
    button->SetInteractable(true);
    Show(Cue{"Tutorial.BuyBlock", Gesture::Tap, button, {}, {row}});
    Await(button->onClick, &StoreTutorialController::BlockBought);
}

void StoreTutorialController::BlockBought() {
    Finish();
    // Done before the outcome is checked, so that the shop is usable again after a refused
    // purchase too.
    for (StoreItem* cell : popup->Find<StorePanel>()->Previews())
        cell->SetBuyEnabled(true);
    // Any purchase counts as the pass. This one is refused if the field has filled up meanwhile.
    if (!UserProgress::Current()->StoreTutorialPassed())
        return startStoreTutorial->Release();
    SendStage(46);
    popup->Hide();
    startStoreTutorial->OpenChest();
}

/*
 * Runs the mine's board: ShowMinePanel asks MineController for a new set of gifts, the
 * OnNewGiftsGenerated event closes the cells, and Tap opens one of them. The member `gift` ties
 * the steps together, since it holds the gift whose popup is waiting or up. HideGift empties it,
 * and the delayed showing of the popup looks at it again.
 */
#include "field/mine/MinePanel.h"

#include "core/analytics/AnalyticsEventKeys.h"
#include "core/analytics/AnalyticsInitializer.h"
#include "core/settings/PlaySfx.h"
#include "core/text/CounterText.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Popup.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/mine/MineController.h"
#include "items/model/Item.h"

namespace {

constexpr int kCells = 9;
constexpr int kMostAlike = 2;
// The explosion is seen before the gift's popup covers it.
constexpr double kBlastTime = 0.4;

QString AmountOf(const MineGift& gift) {
    if (gift.Type != MineGiftType::Money)
        return StackText(gift.Count);
    const quint64 coins = MineController::CalculateGoldInMinutes(gift.Count);
    // Money that comes to 0 coins gives an empty text instead of a zero.
    return coins == 0 ? QString() : CounterText::UpdateText(coins);
}

int PictureSize(const MineGift& gift) {
    constexpr int kMoney = 150;
    constexpr int kTnt = 200;
    constexpr int kOther = 250;
    return gift.Type == MineGiftType::Money ? kMoney : gift.Type == MineGiftType::TNT ? kTnt : kOther;
}

// The keys must match those in CloseCells, since both fill the same rows. An item's own sprite
// goes before the gift's Image.
QVariantMap OpenedCell(const MineGift& gift) {
    return {{"opened", true},
            {"sprite", gift.Item ? gift.Item->itemSprite : gift.Image},
            {"size", PictureSize(gift)},
            {"amount", AmountOf(gift)}};
}

} // namespace

void MinePanel::Awake() {
    MineController::OnNewGiftsGenerated.Add(this, &MinePanel::CloseCells);
    MineController::OnTNTChanged.Add(this, [this](int count) { Publish(tntCount_, count); });
    giftPopup_->OnHidden.Add(this, &MinePanel::HideGift);
    // The cells are made along with the hidden popup, so that its first showing only fills them in.
    CloseCells();
}

void MinePanel::ShowMinePanel() {
    HideGift();
    MineController::Instance()->GenerateGifts(kCells, kMostAlike);
    MineController::Instance()->UpdateTNT();
    Log::Info("ShowMinePanel: {0}", Scene::FindAbove<Popup>(Object())->objectName());
}

void MinePanel::CloseCells() {
    cells_.Set(QList<QVariantMap>(kCells, {{"opened", false}, {"sprite", ""}, {"size", 0}, {"amount", ""}}));
}

void MinePanel::Tap(int index) {
    QList<QVariantMap> cells = cells_.All();
    if (cells[index]["opened"].toBool())
        return;
    // The previous gift goes first, because HideGift only acts while `gift` still holds it.
    HideGift();
    gift = MineController::Instance()->OpenGift(index);
    // Without a gift the cell stays closed, and no popup, sound or analytics event follows.
    if (!gift)
        return;
    cells[index] = OpenedCell(*gift);
    cells_.Set(cells);
    Publish(shownGift_, {{"title", Localization::Translate(gift->DescriptionKey).toUpper()},
                         {"sprite", gift->Image},
                         {"amount", AmountOf(*gift)}});
    After(kBlastTime, [this] {
        // If the gift was put away during the blast, there is nothing left to show.
        if (gift)
            giftPopup_->Show();
    });
    GameController::Instance()->Sounds().mineExplosionSfx->Play();
    Log::Info("Tap: {0} {1} {2}", index, EnumName(gift->Type), gift->Count);
    AnalyticsInitializer::SendEvent(AnalyticsEventKeys::MineDinamiteUsed, {{"gift", gift->DescriptionKey}});
}

void MinePanel::HideGift() {
    // Emptied before the popup is hidden: OnHidden leads back here, and that second call then
    // finds nothing and returns.
    if (!std::exchange(gift, {}))
        return;
    giftPopup_->Hide();
}

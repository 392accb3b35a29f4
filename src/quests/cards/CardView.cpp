/*
 * Fills the card popup, opens it, and on closing reports which block's card was shown. The fields
 * are set and announced through `changed` before the popup opens, so it comes up with the new
 * card.
 */
#include "quests/cards/CardView.h"

#include "core/settings/PlaySfx.h"
#include "engine/Popups.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"

namespace {

constexpr double kFirstLookSeconds = 1.5;

} // namespace

CardView* CardView::Get(const QString& popupName) {
    Popup* popup = Popups::Get(popupName);
    return popup ? popup->Find<CardView>() : nullptr;
}

void CardView::Show(const Sprite& sprite, bool isFirstOpen, const QString& currentValue, const QString& goalValue,
                    int blockLvl) {
    _blockLvl = blockLvl;
    image_ = sprite;
    currentValueText_ = currentValue;
    goalValueText_ = goalValue;
    counter_ = !currentValue.isEmpty() && !goalValue.isEmpty();
    firstOpenEffect_ = isFirstOpen;
    Q_EMIT changed();

    Scene::FindAbove<Popup>(Object())->Show();
    GameController::Instance()->Sounds().menuClickSfx->Play();
    Q_EMIT dealt();
    if (isFirstOpen) {
        ActivateButtons(false);
        After(kFirstLookSeconds, [this] { ActivateButtons(true); });
    }
}

// Level 0 counts as a block; the default of -1 marks a card without one, which closes without
// raising the event.
void CardView::Hide() {
    if (_blockLvl >= 0)
        OnCardShown.Raise(_blockLvl);
    Scene::FindAbove<Popup>(Object())->Hide();
}

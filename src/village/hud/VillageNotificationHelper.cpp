/*
 * Follows one chosen balance and turns the difference between its old and new value into a signed
 * toast.
 */
#include "village/hud/VillageNotificationHelper.h"

#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "ui/Toasts.h"
#include "village/VillageBalances.h"

void VillageNotificationHelper::Awake() {
    if (balance_ == None)
        return;
    SharedVariable<int>& amount = balance_ == Bricks  ? VillageBalances::BricksAmount
                                  : balance_ == Goods ? VillageBalances::GoodsAmount
                                                      : VillageBalances::EmeraldsAmount;
    previous_ = amount.Value();
    // The exchange hands over the old value while storing the new one. It runs even when Reaction
    // then stays silent, so a later toast does not add up changes missed while inactive.
    amount.OnChanged.Add(this, [this](int value) { Reaction(value, std::exchange(previous_, value)); });
}

void VillageNotificationHelper::Reaction(int value, int previous) {
    if (!IsActiveAndEnabled())
        return;
    const bool gained = value > previous;
    // A fall from 120 to 95 shows a minus, 25 and variation 1. The subtraction is done in 64 bits
    // because the difference of two ints can overflow an int.
    Toasts::Instance()->Show(
        {.style = styleID,
         .text = TextUtils::GetSignedValue(gained ? "+" : "-", ToText(std::abs(qint64{value} - previous))),
         .sprite = iconSprite,
         .variation = gained ? 0 : 1});
}

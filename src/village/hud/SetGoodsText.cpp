/*
 * Formats the goods and their limit into one text and a full flag, refreshed when either number
 * changes. Both handlers take the new value they are given and read the other from
 * VillageBalances.
 */
#include "village/hud/SetGoodsText.h"

#include "engine/Format.h"
#include "village/VillageBalances.h"

void SetGoodsText::Awake() {
    VillageBalances::GoodsAmount.OnChanged.Add(this, &SetGoodsText::SetGoodsValue);
    VillageBalances::MaxGoodsAmount.OnChanged.Add(this, &SetGoodsText::SetGoodsLimitValue);
    SetGoodsValue(VillageBalances::GoodsAmount.Value());
}

void SetGoodsText::SetGoodsValue(int goods) {
    Show(goods, VillageBalances::MaxGoodsAmount.Value());
}

void SetGoodsText::SetGoodsLimitValue(int goodsLimit) {
    Show(VillageBalances::GoodsAmount.Value(), goodsLimit);
}

void SetGoodsText::Show(int goods, int goodsLimit) {
    text_ = Format(_textFormat, goods, goodsLimit);
    full_ = goods >= goodsLimit;
    Q_EMIT textSet();
}

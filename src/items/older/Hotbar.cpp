/*
 * Keeps one position of a row selected, enlarges the slot there, and watches which item it holds.
 */
#include "items/older/Hotbar.h"

#include "engine/Scene.h"

constexpr double kSelectedScale = 1.2;

void Hotbar::Start() {
    equipParent_ = equipParentName_.isEmpty() ? nullptr : Scene::Find(equipParentName_);
    slots_ = Scene::FindAll<OlderInventorySlot>(Object());
}

void Hotbar::OnWheel(double turn) {
    const auto count = static_cast<int>(slots_.size());
    // Adding `count - 1` steps back without going below zero. With 9 slots and the first selected,
    // a turn up gives (0 + 8) % 9 = 8, the last.
    if (count > 0 && turn != 0)
        selected = (selected + (turn < 0 ? 1 : count - 1)) % count;
}

void Hotbar::Update() {
    for (int position = 0; position < slots_.size(); ++position)
        slots_[position]->Object()->setScale(position == selected ? kSelectedScale : 1);
    const ItemSO* held = slots_.isEmpty() ? nullptr : slots_[selected]->currentItem.itemSO;
    if (std::exchange(lastSeen_, held) == held || !equipParent_)
        return;
    for (QQuickItem* tool : Scene::Children(equipParent_))
        Scene::Destroy(tool);
}

/*
 * Breaks blocks into drops, moves the drops and shows the crafting menu. `Damage` wears a block
 * down until `DropItems` throws its pick-ups; `Push` starts a flight that `Update` carries on
 * through `Fly` until the drop lands. The camera and the player are found by tag, and the code
 * copes with either being absent.
 */
#include "items/older/WorldObjects.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "items/chest/InventoryService.h"

namespace {

constexpr float kScatter = 2;
constexpr float kScatterToOffset = 0.25F;
constexpr float kDropHeight = 0.5F;
constexpr float kUpwardPush = 2;
constexpr float kGravity = 9.81F;
constexpr float kTableRadius = 5;

} // namespace

void Destructable::Damage(float damage) {
    // A broken block takes no more damage, so a further hit before it is gone cannot drop its
    // items twice.
    if (health < 0)
        return;
    health -= damage;
    if (health >= 0)
        return;
    DropItems();
    Scene::Destroy(Object());
}

void Destructable::DropItems() const {
    for (int count = 0; count < dropAmount_; ++count) {
        const float a = Random::Real(-kScatter, kScatter);
        const float b = Random::Real(-kScatter, kScatter);
        auto* drop = Scene::Component<ItemPickupable>(Scene::Instantiate("DroppedItem", Object()->parentItem()));
        // The same `a` and `b` set the offset and the push, so a drop flies outwards: 2 gives an
        // offset of 0.5 and a speed of 2. The position must be set before `Push`, which takes the
        // landing height from it.
        drop->position = position + QVector3D(kScatterToOffset * a, kDropHeight, kScatterToOffset * b);
        drop->SetUpPickupable(Assets::Load<ItemSO>(itemDrop_), 1);
        drop->Push({a, kUpwardPush, b});
    }
}

void ItemPickupable::SetUpPickupable(const ItemSO* kind, int count) {
    item = kind;
    amount = count;
    Publish(sprite_, kind ? kind->itemSprite : Sprite());
}

void ItemPickupable::Push(QVector3D impulse) {
    velocity_ = impulse;
    ground_ = position.y();
}

void ItemPickupable::Fly(float seconds) {
    velocity_.setY(velocity_.y() - kGravity * seconds);
    QVector3D next = position + velocity_ * seconds;
    if (next.y() < ground_) {
        next.setY(ground_);
        // A null velocity is what tells `Update` that the flight is over.
        velocity_ = {};
    }
    Publish(position, next);
}

void ItemPickupable::Update() {
    if (!velocity_.isNull())
        Fly(static_cast<float>(Clock::DeltaTime()));
    if (const WorldBody* camera = Tagged("MainCamera"))
        Publish(forward, -camera->forward);
    const WorldBody* player = Tagged("Player");
    if (player && Touches(*player))
        Scene::Destroy(Object());
}

CraftingTable::CraftingTable() {
    radius = kTableRadius;
}

void CraftingTable::Update() {
    const bool near = player_ && position.distanceToPoint(player_->position) <= radius;
    craftingMenuCanvas_->setVisible(near && InventoryService::Instance()->IsOpen());
}

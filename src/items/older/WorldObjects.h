#pragma once

#include "items/older/WorldBody.h"

struct ItemSO;

// A block of the first-person world, which breaks into pick-ups.
class Destructable : public WorldBody {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float maxHealth MEMBER maxHealth)
    Q_PROPERTY(QString itemDrop MEMBER itemDrop_)
    Q_PROPERTY(int dropAmount MEMBER dropAmount_)

public:
    // It breaks below 0, not at 0.
    void Damage(float damage);

    float maxHealth = 1;
    float health = 0;

protected:
    void Awake() override { health = maxHealth; }

private:
    void DropItems() const;

    QString itemDrop_;
    int dropAmount_ = 0;
};

// A dropped item, which faces the camera and vanishes when the player touches it.
class ItemPickupable : public WorldBody {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite MEMBER sprite_ NOTIFY changed)

public:
    void SetUpPickupable(const ItemSO* kind, int count);
    // It flies until it is back at the height it was thrown from.
    void Push(QVector3D impulse);

    const ItemSO* item = nullptr;
    int amount = 0;

protected:
    void Update() override;

private:
    void Fly(float seconds);

    QString sprite_;
    QVector3D velocity_;
    float ground_ = 0;
};

// Shows its crafting menu while the chest is open and the player stands near.
class CraftingTable : public WorldBody {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* craftingMenuCanvas MEMBER craftingMenuCanvas_)

public:
    CraftingTable();

    // Its `radius` is how near the player must stand, not its size.
    bool StopsRays() const override { return false; }

protected:
    void Start() override { player_ = Tagged("Player"); }
    void Update() override;

private:
    QQuickItem* craftingMenuCanvas_ = nullptr;
    QPointer<WorldBody> player_;
};

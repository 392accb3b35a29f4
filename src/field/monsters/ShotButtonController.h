#pragma once

#include "engine/Behaviour.h"

#include <QPointF>

struct ItemSO;

// The bow button: it comes up during a fight while a bow is worn, and shoots arrows from the chest.
class ShotButtonController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(bool leaving MEMBER leaving_ NOTIFY changed)
    Q_PROPERTY(int arrows MEMBER arrows_ NOTIFY changed)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY changed)

public:
    // With no damage given, the arrow deals the bow's.
    Q_INVOKABLE void Shot(int damage);
    void EnableShot();
    void DisableShot();
    void UpdateArrows();
    // Whether the chest held an arrow when last counted.
    bool Loaded() const { return arrows_ > 0; }

Q_SIGNALS:
    // An arrow is on its way to this point of the window.
    void fired(QPointF target);

protected:
    void Start() override;

private:
    void OnItemEquip(const ItemSO* item);
    void OnItemUnequip(const ItemSO* item);
    void FinishHiding();

    ItemSO* _arrow = nullptr;
    RoutineHandle hiding_;
    bool shown_ = false;
    bool leaving_ = false;
    int arrows_ = 0;
};

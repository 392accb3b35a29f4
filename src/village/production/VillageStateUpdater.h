#pragma once

#include "engine/Behaviour.h"

class GoodsProductionBehaviour;

// Ripens the crops of `village` while nobody is there to see it, so that the alert on its button can show.
class VillageStateUpdater : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* village MEMBER village_)

public:
    void Check();

protected:
    void Start() override;

private:
    QQuickItem* village_ = nullptr;
    QList<GoodsProductionBehaviour*> goodsStats;
};

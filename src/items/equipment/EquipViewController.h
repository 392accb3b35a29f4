#pragma once

#include "engine/Behaviour.h"

struct ItemSO;

// Dresses the character's figure: `worn` has the picture of each worn piece under the name of its type.
class EquipViewController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap worn MEMBER worn_ NOTIFY changed)

protected:
    void Awake() override;

private:
    void Show(const ItemSO* item, const QString& sprite);

    QVariantMap worn_;
};

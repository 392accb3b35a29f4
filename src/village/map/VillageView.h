#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

// The village screen: it takes the field's place and gives it back, and tells QML what stands where on the map.
class VillageView : public Behaviour, public Single<VillageView> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF mapSize READ MapSize CONSTANT)
    Q_PROPERTY(QList<QPointF> rail READ Rail CONSTANT)
    // Each has an `area` on the map, and a `sprite` or a building's `name`.
    Q_PROPERTY(QVariantList tiles READ Tiles CONSTANT)
    Q_PROPERTY(QVariantList plots READ Plots CONSTANT)
    Q_PROPERTY(QVariantList collectiblePlots READ CollectiblePlots CONSTANT)
    Q_PROPERTY(bool islandsOn MEMBER islandsOn_ NOTIFY changed)
    // Whether the buildings' pictures are being made: not in the frame that opens the village, which the touch fills.
    Q_PROPERTY(bool dealing MEMBER dealing_ NOTIFY dealingChanged)

public:
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();

    static QSizeF MapSize();
    static QList<QPointF> Rail();
    static QVariantList Tiles();
    static QVariantList Plots();
    static QVariantList CollectiblePlots();

Q_SIGNALS:
    void entered();
    void left();
    void dealingChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DealSoon();
    void SetDealing(bool dealing);

    bool islandsOn_ = false;
    bool dealing_ = false;
};

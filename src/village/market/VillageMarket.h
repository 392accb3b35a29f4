#pragma once

#include "engine/Behaviour.h"

struct BuildingSite;

// The market as one building keeps it: the trades of its highest level.
class VillageMarket : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QStringList trades MEMBER trades_ NOTIFY changed)

public:
    void Show(const BuildingSite& site);

private:
    QString title_;
    QStringList trades_;
};

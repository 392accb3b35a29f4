#pragma once

#include "engine/Behaviour.h"

// The texts and the picture of a row that introduces one item, given by its asset name.
class HelperItem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString item MEMBER item_)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)

protected:
    void Awake() override;

private:
    QString item_;
    QString icon_;
    QString title_;
    QString description_;
};

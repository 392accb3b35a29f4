#pragma once

#include "engine/Behaviour.h"

struct SkinPreset;

// The base of every cell and popup that shows one skin. It shows the default look until it is given another, and
// follows the skin as it is won, worn and taken off.
class SkinPresenter : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(int skinId READ SkinId WRITE SetSkinId NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString image READ Image NOTIFY changed)
    Q_PROPERTY(bool owned READ IsOwned NOTIFY changed)

public:
    SkinPresenter();

    int SkinId() const;
    // An unknown id is ignored.
    void SetSkinId(int id);

protected:
    const SkinPreset& Preset() const { return *preset_; }
    bool IsOwned() const;
    virtual QString Description() const;
    // The whole figure, unless a cell has a picture of its own.
    virtual QString Image() const;

private:
    QString Title() const;

    const SkinPreset* preset_;
};

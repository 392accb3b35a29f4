#pragma once

#include "collections/skins/SkinPresenter.h"
#include "engine/Popup.h"

enum class SkinStatus;

// Reveals each skin that the player wins. One from the chest comes out of it first.
class NewSkinPreview : public SkinPresenter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Popup* panel MEMBER panel REQUIRED)
    Q_PROPERTY(bool chest MEMBER chest NOTIFY changed)
    Q_PROPERTY(bool chestOpenEffect MEMBER chestOpenEffect NOTIFY changed)
    Q_PROPERTY(bool skinOpenEffect MEMBER skinOpenEffect NOTIFY changed)
    Q_PROPERTY(bool bg MEMBER bg NOTIFY changed)
    // The reveal is over: the skin is named, and the popup can be closed.
    Q_PROPERTY(bool skin MEMBER skin NOTIFY changed)

public:
    void UpdatePreview(int id, SkinStatus status, bool force);
    Q_INVOKABLE void OnClick();

Q_SIGNALS:
    void particles();

protected:
    void Start() override;

private:
    Routine StartChestAnimation();
    Routine StartRewardedAnimation();

    Popup* panel = nullptr;
    bool chest = false;
    bool chestOpenEffect = false;
    bool skinOpenEffect = false;
    bool bg = false;
    bool skin = false;
    RoutineHandle animation_;
};

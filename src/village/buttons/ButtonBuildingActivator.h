#pragma once

#include "engine/Behaviour.h"

class Button;
struct BuildingInfo;

struct BuildingButton {
    QString name;
    BuildingInfo* info = nullptr;
};

// Keeps the Button it sits on locked until a building is built. `unlocks` lists the unlock names that belong to it,
// its own `objectName` among them; the village's data says which level grants each.
class ButtonBuildingActivator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList unlocks MEMBER unlocks_)
    Q_PROPERTY(bool skipReset MEMBER skipReset)
    Q_PROPERTY(QString activeSprite MEMBER activeSprite NOTIFY changed)
    Q_PROPERTY(QString inactiveSprite MEMBER inactiveSprite NOTIFY changed)
    Q_PROPERTY(bool isActive MEMBER IsActive NOTIFY changed)
    Q_PROPERTY(QString buttonImage READ ButtonImage NOTIFY changed)
    // Whether the notice that says what to build is showing, and its text.
    Q_PROPERTY(bool needUnlockPopup MEMBER needUnlockPopup NOTIFY changed)
    Q_PROPERTY(QString needUnlockText READ NeedUnlockText NOTIFY changed)

public:
    void Activate(const QString& name);
    // Reads the saved unlocks again, as after a progress reset.
    void Reset();
    // A locked button is disabled, so its taps must come from a MouseArea beside it.
    Q_INVOKABLE void OnPointerClick();

    QString ButtonImage() const { return IsActive ? activeSprite : inactiveSprite; }
    QString NeedUnlockText() const;

    QList<BuildingButton> buildings;
    QString activeSprite;
    QString inactiveSprite;
    bool IsActive = false;
    bool skipReset = false;
    Event<> OnReset;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void SetUnlocked(bool unlocked);

    QStringList unlocks_;
    bool needUnlockPopup = false;
    RoutineHandle hideRoutine_;
};

#pragma once

#include "engine/Behaviour.h"

#include <tuple>

class Button;
struct BuildingInfo;
struct BuildingSite;

// What a view has been told about one level of its building.
struct BuildingInfoEvent {
    void UpdateTextProgress(float value);

    BuildingInfo* buildingInfo = nullptr;
    float progress = 0;
    QString progressText;
    // Scaffolding goes up with the first brick.
    bool halfProgressReached = false;
};

// The view of one plain building, on the map or in its popup: the level that stands and the one that comes next.
class BuildingBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/Button.h")
    Q_PROPERTY(QString building MEMBER building_)
    Q_PROPERTY(bool disableOnBuilt MEMBER disableOnBuilt)
    Q_PROPERTY(Button* openButton MEMBER openButton)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(QString sprite MEMBER sprite_ NOTIFY changed)
    Q_PROPERTY(bool icon MEMBER icon NOTIFY changed)
    Q_PROPERTY(bool standing MEMBER standing_ NOTIFY changed)
    Q_PROPERTY(QString benefit MEMBER benefit_ NOTIFY changed)
    Q_PROPERTY(bool trades MEMBER trades_ NOTIFY changed)
    Q_PROPERTY(bool autoTaps MEMBER autoTaps_ NOTIFY changed)
    // The path of the next level; empty when all stand.
    Q_PROPERTY(QString nextLevel MEMBER nextLevel_ NOTIFY changed)
    Q_PROPERTY(QString nextSprite MEMBER nextSprite_ NOTIFY changed)
    Q_PROPERTY(QString nextBenefit MEMBER nextBenefit_ NOTIFY changed)
    Q_PROPERTY(QString price MEMBER price_ NOTIFY changed)
    Q_PROPERTY(bool requiresEmeralds MEMBER requiresEmeralds_ NOTIFY changed)
    Q_PROPERTY(bool affordable MEMBER affordable_ NOTIFY changed)
    // Its island is not bought, or not bridged.
    Q_PROPERTY(bool cutOff MEMBER cutOff_ NOTIFY changed)
    Q_PROPERTY(bool underway MEMBER underway_ NOTIFY changed)
    Q_PROPERTY(float progress MEMBER progress_ NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER progressText_ NOTIFY changed)

public:
    void OnBuilt();

Q_SIGNALS:
    void halfProgress();
    // For a level that stands already, too.
    void built();
    void noBuildings();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProgress(qsizetype level, float progress);
    // What `changed` tells QML of, but for the values that are published one by one.
    using Shown = std::tuple<QString, QString, QString, QString, QString, QString, QString, QString, QString, float,
                             bool, bool, bool, bool, bool>;

    bool Shut() const;
    void TakeLevels();
    void ShowLevels();
    void ShowProgress();
    void SetLevels();
    void SetProgress();
    Shown Showing() const;
    void Tell(const Shown& before);
    void ShowAffordable();
    void ShowCutOff();

    QString building_;
    const BuildingSite* site_ = nullptr;
    QList<BuildingInfoEvent> buildingStates;
    // For a building with nothing to do once it stands, such as a bridge.
    bool disableOnBuilt = false;
    Button* openButton = nullptr;
    bool icon = true;

    QString title_;
    QString description_;
    QString sprite_;
    QString benefit_;
    QString nextLevel_;
    QString nextSprite_;
    QString nextBenefit_;
    QString price_;
    QString progressText_;
    float progress_ = 0;
    bool standing_ = false;
    bool trades_ = false;
    bool autoTaps_ = false;
    bool requiresEmeralds_ = false;
    bool affordable_ = false;
    bool cutOff_ = false;
    bool underway_ = false;
};

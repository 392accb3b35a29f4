#pragma once

#include "engine/Behaviour.h"

struct BuildingLevel;

// Building by holding a button: one material a step, faster and faster, until the level stands, something runs out or
// the player lets go. It sits on a build panel; `level` is the path of the level that the panel shows.
class ConstructionController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString level READ LevelPath WRITE SetLevelPath NOTIFY levelChanged)
    Q_PROPERTY(bool isBuilding READ IsBuilding NOTIFY changed)

public:
    // In bricks a second, and bricks a second gained each second.
    static constexpr float MAX_BUILD_SPEED = 50;
    static constexpr float BUILD_ACCELERATION = 4;
    static constexpr float minBuildSpeed = 2;

    // The build button going down and coming up.
    Q_INVOKABLE void OnBuildStarted();
    Q_INVOKABLE void OnBuildEnded();
    void StopBuilding();

    QString LevelPath() const { return levelPath_; }
    void SetLevelPath(const QString& path);
    bool IsBuilding() const { return isBuilding; }

Q_SIGNALS:
    void levelChanged();
    void buildStarted();
    void buildStopped();
    // The level stands, whether or not it was built here.
    void buildComplete();
    // By now the panel may have moved on to the next level, so this names the one that was built.
    void buildSucceeded(const QString& builtLevel);
    void buildFailed(const QString& alert);

protected:
    void OnEnable() override { Attach(); }
    void OnDisable() override { Detach(); }
    void Update() override;

    // Loads the level at this path, listens to its progress and shows it.
    virtual BuildingLevel* Watch(const QString& path) = 0;
    virtual void Unwatch() = 0;
    virtual bool IsClosedInTutorial() const = 0;
    virtual void Build() = 0;

    void StartSteps(Routine steps);
    Wait StepWait() const { return Seconds(1 / currentBuildSpeed); }
    void SetIsBuilding(bool building);
    // False when the bricks have run out.
    bool LoadBrick(BuildingLevel& level);
    // True, and announced, when the level now stands.
    bool Finish(BuildingLevel& level);

private:
    void Attach();
    void Detach();
    bool IgnoresTouch() const;

    QString levelPath_;
    BuildingLevel* level_ = nullptr;
    RoutineHandle steps_;
    float currentBuildSpeed = minBuildSpeed;
    bool isBuilding = false;
};

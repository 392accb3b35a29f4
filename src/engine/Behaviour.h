#pragma once

#include "engine/Event.h"
#include "engine/Routine.h"

#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// A component of a scene object: declared in QML inside an item, active while that item is visible.
//
//   Awake      once, when its scene or template is made, visible or not; all of them before any OnEnable
//   OnEnable   each time it becomes active, inside the call that showed it
//   Start      once, before its first active frame (or the scene's first, with `startsWithScene`)
//   Update     every active frame; FixedUpdate every 0.02 s of game time
//   OnDisable  each time it stops being active, and when the game quits
//   OnDestroy  at the end of the frame in which `Scene::Destroy` took its object; never at shutdown
//
// Behaviours wake by `order`, then as declared. QML reads their properties before Awake.
class Behaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int order MEMBER order_)
    Q_PROPERTY(bool startsWithScene MEMBER startsWithScene_)

public:
    explicit Behaviour(QObject* parent = nullptr);
    ~Behaviour() override;

    // The scene object it sits on.
    QQuickItem* Object() const;

    // Switching off only the component leaves its routines running.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return live_; }

    // Runs the routine at once to its first wait. It ends when the object is hidden, and does not start on a hidden
    // one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    // Routines in one line: once after a delay; at once and then every period. Both on game time.
    RoutineHandle After(double seconds, std::function<void()> action);
    RoutineHandle Every(double period, std::function<void()> action);

Q_SIGNALS:
    void enabledChanged();
    // The NOTIFY signal for what a behaviour shows. A value that changes every frame deserves a signal of its own.
    void changed();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Sent to behaviours on visible objects. A quit is always preceded by a pause.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Stores a shown value, and tells QML if it differs.
    template <class T> void Publish(T& field, const std::type_identity_t<T>& value) {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }

private:
    friend class Lifecycle;

    void classBegin() final {}
    void componentComplete() final;
    bool IsObjectActive() const;
    void SyncActivation();

    std::vector<RoutineHandle> routines_;
    quint64 serial_;
    int order_ = 0;
    bool enabled_ = true;
    bool startsWithScene_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;
    bool retired_ = false;
    // Cleared by the empty default handlers, so that only behaviours with work to do are called each frame.
    bool updates_ = true;
    bool fixedUpdates_ = true;
};

#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"
#include "engine/Scene.h"

#include <mutex>

// A component with prefixed log lines.
class BaseScenepart : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void prtDbgLog(const QString& str);
    virtual void prtDbgLogError(const QString& str);

protected:
    // Gives a component made by code an object of its own, and wakes it.
    static void GiveObject(BaseScenepart* component);
    void SurviveSceneChanges();
};

// The one component of its kind, made on demand when no scene holds it. It outlives changes of scene.
template <class T> class Singleton : public BaseScenepart {
public:
    // None once the game is quitting.
    static T* Instance() {
        if (*IsQuitting)
            return nullptr;
        const std::scoped_lock lock(objLock_);
        if (!*IsExist)
            GiveObject(new T);
        return instance_;
    }

    static inline RunLocal<bool> IsExist;
    static inline RunLocal<bool> IsQuitting;

protected:
    void Awake() override {
        if (instance_ && instance_ != this)
            return Scene::Destroy(Object());
        instance_ = static_cast<T*>(this);
        IsExist = true;
        SurviveSceneChanges();
    }

    void OnApplicationQuit() override {
        IsQuitting = true;
        IsExist = false;
    }

private:
    static inline QPointer<T> instance_;
    static inline std::recursive_mutex objLock_;
};

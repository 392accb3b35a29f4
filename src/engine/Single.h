#pragma once

#include <QObject>

class SingleBase {
public:
    virtual bool IsDuplicate() const = 0;

protected:
    ~SingleBase() = default;
};

// Makes a Behaviour the one of its kind. The first created is in charge from its construction on; a later one never
// wakes, and its object is destroyed.
template <class T> class Single : public SingleBase {
public:
    static T* Instance() { return static_cast<T*>(instance_); }

    bool IsDuplicate() const final { return instance_ != this; }

protected:
    Single() {
        if (!instance_)
            instance_ = this;
    }
    ~Single() {
        if (instance_ == this)
            instance_ = nullptr;
    }

private:
    static inline Single* instance_ = nullptr;
};

// Hands an object to the current Run, which deletes it after the scenes, newest first.
void KeepForRun(QObject* object);

// A plain object, one per launch, created on first use. Set-up that calls other code belongs in `OnCreated`, where
// `Instance` already answers.
template <class T> class Lazy : public QObject {
public:
    static T* Instance() {
        if (!instance_) {
            instance_ = new T;
            KeepForRun(instance_);
            static_cast<Lazy*>(instance_)->OnCreated();
        }
        return instance_;
    }

protected:
    Lazy() = default;
    // Another one, made only to try reading a document into, leaves the instance be.
    ~Lazy() override {
        if (static_cast<Lazy*>(instance_) == this)
            instance_ = nullptr;
    }

    virtual void OnCreated() {}

private:
    static inline T* instance_ = nullptr;
};

#pragma once

#include "engine/Behaviour.h"

#include <QQmlListProperty>

// A threshold of a CounterActivator. A count equal to `value` is `greater`.
class CountEvent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value MEMBER value)

public:
    int value = 0;

Q_SIGNALS:
    void greater();
    void less();
};

// Counts, and tells each threshold which side the count is on: at its first frame and in every frame that changed it.
class CounterActivator : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER count_ NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<CountEvent> countEvents READ CountEvents)

public:
    Q_INVOKABLE void AddOne();
    Q_INVOKABLE void AddCount(int amount);
    Q_INVOKABLE void ResetCounters() { AddCount(-count_); }

    QQmlListProperty<CountEvent> CountEvents() { return {this, &countEvents_}; }

protected:
    void Update() override;

private:
    int count_ = 0;
    QList<CountEvent*> countEvents_;
    bool needsUpdate_ = true;
};

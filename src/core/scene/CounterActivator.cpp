/*
 * Adding to the count only marks it as changed; Update tells the thresholds later, so several
 * additions before it are reported as their sum.
 */
#include "core/scene/CounterActivator.h"

#include "engine/Log.h"

void CounterActivator::AddOne() {
    Log::Info("{0} AddOne", Object()->objectName());
    AddCount(1);
}

void CounterActivator::AddCount(int amount) {
    Publish(count_, count_ + amount);
    needsUpdate_ = true;
}

void CounterActivator::Update() {
    if (!needsUpdate_)
        return;
    for (CountEvent* threshold : countEvents_)
        Q_EMIT count_ < threshold->value ? threshold->less() : threshold->greater();
    needsUpdate_ = false;
}

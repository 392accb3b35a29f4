/*
 * Shows and hides an object's children, at once or over time. EnableChild sets the visibility of
 * the whole list in one go, while the Start methods run routines that wait between children. The
 * routines read the list again after a wait, since it can change meanwhile. SelectNext, SelectPrev
 * and EnableChildWithFade record their choice in selectedN; EnableChild leaves it alone.
 */
#include "core/scene/EnableChildren.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// The first child comes this soon, whatever the period.
constexpr double kFirstDelay = 0.01;

// The method is looked up first because invokeMethod prints a warning when there is none. The
// signature has empty brackets, so a function that takes parameters is not found.
void SendMessage(QObject* receiver, const char* message) {
    if (receiver->metaObject()->indexOfMethod(QByteArray(message) + "()") >= 0)
        QMetaObject::invokeMethod(receiver, message);
}

// The animators of the object and of what is showing inside it.
QObjectList Animators(const QQuickItem* object) {
    QObjectList found = object->children();
    // The animation class is private to Qt, so it is matched by name.
    found.removeIf([](const QObject* child) { return !child->inherits("QQuickAbstractAnimation"); });
    for (const QQuickItem* child : Scene::Children(object)) {
        if (child->isVisible())
            found += Animators(child);
    }
    return found;
}

// A child with an animator named "Disappear" is not hidden here: its animation is restarted and
// has to do the hiding itself. Other children vanish at once.
void Disappear(QQuickItem* child, int index) {
    for (QObject* animator : Animators(child)) {
        if (animator->objectName() == "Disappear") {
            Log::Info("disableRoutine Disappear {0} {1}", child->objectName(), index);
            QMetaObject::invokeMethod(animator, "restart");
            return;
        }
    }
    child->setVisible(false);
}

} // namespace

void EnableChildren::Awake() {
    connect(Object(), &QQuickItem::childrenChanged, this, [this] {
        // The flag is read at the time of the signal, so it can be switched while the scene runs.
        if (invokeWhenChildrenChange && Object())
            EnableChild(static_cast<float>(selectedN));
    });
}

// The number is cut to a whole one, so 2.9 shows child 2. A number that matches no child, such as
// -1, hides them all.
void EnableChildren::EnableChild(float n) {
    const QList<QQuickItem*> children = Children();
    for (int index = 0; index < children.size(); ++index)
        children[index]->setVisible(index == static_cast<int>(n));
}

void EnableChildren::EnableChildByName(const QString& name) {
    for (QQuickItem* child : Children())
        child->setVisible(child->objectName() == name);
}

void EnableChildren::ToggleChildByName(const QString& name) {
    for (QQuickItem* child : Children()) {
        if (child->objectName() == name)
            child->setVisible(!child->isVisible());
    }
}

void EnableChildren::SelectNext() {
    Publish(selectedN, selectedN + 1 < Children().size() ? selectedN + 1 : 0);
    EnableChild(static_cast<float>(selectedN));
}

void EnableChildren::SelectPrev() {
    // Going back from 0 wraps to the end: with 3 children, 3 - 1 gives 2.
    Publish(selectedN, (selectedN > 0 ? selectedN : static_cast<int>(Children().size())) - 1);
    EnableChild(static_cast<float>(selectedN));
}

void EnableChildren::EnableChildWithFade(float n) {
    Publish(selectedN, static_cast<int>(n));
    const QList<QQuickItem*> children = Children();
    for (int index = 0; index < children.size(); ++index)
        SendMessage(children[index], index == selectedN ? "OnActivation" : "OnDeactivation");
}

void EnableChildren::StartEnablingAll(float period) {
    StopEverything();
    StartRoutine(EnableInTurn(period, Previous::Stays, false));
}

void EnableChildren::StartEnablingInCircle(float period) {
    StopEverything();
    StartRoutine(EnableInTurn(period, Previous::Stays, true));
}

void EnableChildren::StartEnablingIterative(float period) {
    StartRoutine(EnableInTurn(period, Previous::IsHidden, true));
}

void EnableChildren::StartEnablingIterativeWithMessage(float period) {
    StartRoutine(EnableInTurn(period, Previous::IsTold, true));
}

void EnableChildren::StartDisablingAll(float period) {
    StopAllRoutines();
    StartRoutine(DisableInTurn(period));
}

QList<QQuickItem*> EnableChildren::Children() const {
    return Scene::Children(Object());
}

void EnableChildren::StopEverything() {
    StopAllRoutines();
    for (QObject* animator : Animators(Object())) {
        QMetaObject::invokeMethod(animator, "stop");
        Log::Info("{0} stop animator", animator->parent()->objectName());
    }
}

Routine EnableChildren::EnableInTurn(float period, Previous fate, bool loop) {
    // Resumes after what is already showing. When children stay, the visible ones are counted,
    // which relies on them being the first in the list; otherwise the start is just after the last
    // visible one. With children 0 and 1 showing, both ways give 2.
    int next = 0;
    for (int index = 0; index < Children().size(); ++index) {
        if (Children()[index]->isVisible())
            next = fate == Previous::Stays ? next + 1 : index + 1;
    }
    // With nothing showing this asks for index -1 and gets null. The QPointer also becomes null if
    // the child is destroyed during a wait.
    QPointer<QQuickItem> previous = Children().value(next - 1);

    for (double wait = kFirstDelay; loop || next < Children().size(); wait = period) {
        co_await Seconds(wait);
        // In a loop the last child has now had its period, so the children are hidden and the
        // first is shown again in the same step.
        if (next >= Children().size()) {
            DisableAll();
            next = 0;
        }
        QQuickItem* child = Children().value(next++);
        // An object without children ends the routine here, even in a loop.
        if (!child)
            co_return;
        child->setVisible(true);
        if (previous && fate == Previous::IsTold)
            SendMessage(previous, "OnScreenDisappeared");
        if (previous && fate == Previous::IsHidden)
            previous->setVisible(false);
        previous = child;
    }
    Log::Info("enableInCircle complete enabling at {0}", next);
}

// The wait comes before each child, and hidden children take their turn too. With 3 children and a
// period of 0.5, the last one is reached after 1.5 seconds.
Routine EnableChildren::DisableInTurn(float period) {
    int index = 0;
    for (; index < Children().size(); ++index) {
        co_await Seconds(period);
        if (QQuickItem* child = Children().value(index))
            Disappear(child, index);
    }
    Log::Info("disableRoutine complete {0}", index);
}

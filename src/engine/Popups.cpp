#include "engine/Popups.h"

#include "engine/Clock.h"
#include "engine/Ledger.h"
#include "engine/Run.h"
#include "engine/RunLocal.h"
#include "engine/Stage.h"

#include <QQmlEngine>

namespace {

constexpr double kPlacesPerSortingOrder = 1e9;

RunLocal<QList<QPointer<Popup>>> existing;
// Held as items: bindings ask for these while a popup is being deleted and is already a Popup no more.
RunLocal<QList<QPointer<QQuickItem>>> shown;
RunLocal<int> showings;
// Set when a popup has gone, so that its leavings are swept up while the screen is calm.
RunLocal<bool> sweepDue;

} // namespace

Popup* Popups::Get(const QString& name) {
    for (const auto& popup : *existing) {
        if (popup && !popup->fresh_ && popup->objectName() == name)
            return popup;
    }
    if (!Scene::HasTemplate(name))
        return nullptr;
    auto* popup = qobject_cast<Popup*>(Scene::Instantiate(name, Run::Current().GetStage().CurrentScene()));
    if (popup) {
        popup->fresh_ = true;
        if (popup->objectName().isEmpty())
            popup->setObjectName(name);
    }
    return popup;
}

Popup* Popups::Show(const QString& name) {
    Popup* popup = Get(name);
    if (popup)
        popup->Show();
    return popup;
}

QList<Popup*> Popups::AllVisible() {
    QList<Popup*> visible;
    for (const auto& item : *shown) {
        auto* popup = dynamic_cast<Popup*>(item.data());
        if (popup && popup->isVisible())
            visible.append(popup);
    }
    return visible;
}

Popup* Popups::Visible(const QString& name) {
    Popup* topmost = nullptr;
    for (Popup* popup : AllVisible()) {
        if (popup->objectName() == name)
            topmost = popup;
    }
    return topmost;
}

bool Popups::AnyVisible() {
    return !AllVisible().isEmpty();
}

Popup* Popups::LastShown() {
    Popup* last = nullptr;
    for (Popup* popup : AllVisible()) {
        if (popup->IsOpen())
            last = popup;
    }
    return last;
}

void Popups::Update() {
    const Ledger::Entry entry("popups");
    const QList<Popup*> visible = AllVisible();
    for (Popup* popup : visible) {
        if (Clock::RealTime() >= popup->closesAt_)
            popup->FinishClosing();
    }
    // A popup may also go with its scene, without closing.
    Restack();
    // The script engine collects its garbage whenever it runs short, which is mostly while a popup is being made, and
    // then it walks the whole main screen in the middle of that frame. Sweeping after a popup, with none on the
    // screen, leaves the next one room enough.
    if (*sweepDue && visible.isEmpty()) {
        *sweepDue = false;
        const Ledger::Entry entry("collecting the script engine's garbage after a popup");
        Run::Current().Qml().collectGarbage();
    }
}

void Popups::SweepSoon() {
    *sweepDue = true;
}

void Popups::Enlist(Popup* popup) {
    existing->removeAll(nullptr);
    existing->append(popup);
}

void Popups::Restack() {
    const QList<Popup*> visible = AllVisible();
    for (Popup* popup : visible) {
        popup->SetCovered(std::ranges::any_of(
            visible, [popup](const Popup* other) { return other->IsOpen() && other->z() > popup->z(); }));
    }
}

void Popups::BringToFront(Popup* popup) {
    shown->removeIf([&](const auto& other) { return !other || other == popup || !other->isVisible(); });
    shown->append(popup);
    popup->setZ(popup->sortingOrder * kPlacesPerSortingOrder + ++*showings);
}

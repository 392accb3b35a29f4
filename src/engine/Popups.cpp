#include "engine/Popups.h"

#include "engine/Clock.h"
#include "engine/Run.h"
#include "engine/RunLocal.h"
#include "engine/Stage.h"

namespace {

constexpr double kPlacesPerSortingOrder = 1e9;

RunLocal<QList<QPointer<Popup>>> existing;
// Held as items: bindings ask for these while a popup is being deleted and is already a Popup no more.
RunLocal<QList<QPointer<QQuickItem>>> shown;
RunLocal<int> showings;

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
    for (Popup* popup : AllVisible()) {
        if (Clock::RealTime() >= popup->closesAt_)
            popup->FinishClosing();
    }
}

void Popups::Enlist(Popup* popup) {
    existing->removeAll(nullptr);
    existing->append(popup);
}

void Popups::BringToFront(Popup* popup) {
    shown->removeIf([&](const auto& other) { return !other || other == popup || !other->isVisible(); });
    shown->append(popup);
    popup->setZ(popup->sortingOrder * kPlacesPerSortingOrder + ++*showings);
}

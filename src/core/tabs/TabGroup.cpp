/*
 * Runs a strip of tabs in which selecting one shows its page and hides the others. A press emits
 * tabPressed and then goes to the group, which deselects the old tab, selects the new one and
 * swaps the pages. Tabs and pages are matched by position, so `objectsToSwap` must follow the
 * order in which the buttons are found.
 */
#include "core/tabs/TabGroup.h"

#include "engine/Display.h"
#include "engine/Scene.h"

namespace {

constexpr int kNarrowTopPadding = 5;

} // namespace

void TabButton::OnPointerClick() {
    if (!IsEnabled())
        return;
    Q_EMIT tabPressed(Index());
    Group()->OnTabSelected(this);
    // Overrides the position that Select has just restored, so a press opens at the top while a
    // selection from code keeps the old place.
    if (scrollbar)
        scrollbar->SetValue(1);
}

void TabButton::Select() {
    Publish(selected_, true);
    SetAlert(false);
    if (scrollbar)
        scrollbar->SetValue(scrollPos);
    Q_EMIT tabSelected();
    onTabSelected.Raise();
}

void TabButton::Deselect() {
    Publish(selected_, false);
    if (scrollbar)
        scrollPos = scrollbar->Value();
    Q_EMIT tabDeselected();
    onTabDeselected.Raise();
}

TabGroup* TabButton::Group() const {
    return Scene::FindAbove<TabGroup>(Object());
}

int TabButton::Index() const {
    return static_cast<int>(Group()->TabButtons().indexOf(this));
}

void TabGroup::Start() {
    Publish(topPadding_, Display::IsNarrow() ? kNarrowTopPadding : 0);
    if (!selectedTab)
        OnTabSelected(0);
}

void TabGroup::OnTabSelected(int index) {
    // An index out of range, or an empty strip, gives null here and changes nothing.
    if (TabButton* tab = TabButtons().value(index))
        OnTabSelected(tab);
}

void TabGroup::OnTabSelected(TabButton* tabButton) {
    // The old tab goes first, because it must save its scroll position before the new tab sets its
    // own on a scrollbar they may share. Selecting the current tab again runs both steps on it.
    if (selectedTab)
        selectedTab->Deselect();
    selectedTab = tabButton;
    selectedTab->Select();
    const int selected = SelectedIndex();
    for (int index = 0; index < objectsToSwap.size(); ++index)
        objectsToSwap[index]->setVisible(index == selected);
    Q_EMIT changed();
}

QList<TabButton*> TabGroup::TabButtons() const {
    return Scene::FindAll<TabButton>(Object());
}

#pragma once

#include "collections/album/CollectionTypes.h"
#include "core/tabs/TabGroup.h"
#include "engine/Popup.h"

// Opens the album on the tab that has most to show, and makes the others' cells while it is open. The tabs are in the
// order of `CollectionsType`.
class CollectionsTabsController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Popup* popup MEMBER popup REQUIRED)
    Q_PROPERTY(TabGroup* tabs MEMBER tabs REQUIRED)

public:
    void Show();
    void SwitchTab(int index) { tabs->OnTabSelected(index); }

private:
    static CollectionsType OpeningTab();
    Routine PrepareOtherTabs();

    Popup* popup = nullptr;
    TabGroup* tabs = nullptr;
};

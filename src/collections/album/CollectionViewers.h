/*
 * Declares the album's concrete tabs, each of which passes its collection's type to the base class
 * and supplies its cells through Populate. The blocks and monsters tabs also turn the base's
 * OnRendered call into a static event.
 */
#pragma once

#include "collections/album/CollectionViewer.h"

// The album's four tabs. The walkthrough waits for the first two to be laid out.

class BlocksCollectionViewer : public CollectionViewer {
    Q_OBJECT
    QML_ELEMENT

public:
    BlocksCollectionViewer() : CollectionViewer(CollectionsType::Blocks) {}

    // Static, so a listener can subscribe without having a viewer, and the subscription is not
    // tied to one instance.
    static inline Event<> OnViewRendered;

private:
    void Populate() override;
    void OnRendered() override { OnViewRendered.Raise(); }
};

class MonstersCollectionViewer : public CollectionViewer {
    Q_OBJECT
    QML_ELEMENT

public:
    MonstersCollectionViewer() : CollectionViewer(CollectionsType::Monsters) {}

    // Separate from the blocks tab's event, so a listener can tell which of the two was laid out.
    static inline Event<> OnViewRendered;

private:
    void Populate() override;
    void OnRendered() override { OnViewRendered.Raise(); }
};

class ItemsCollectionViewer : public CollectionViewer {
    Q_OBJECT
    QML_ELEMENT

public:
    ItemsCollectionViewer() : CollectionViewer(CollectionsType::Items) {}

private:
    void Populate() override;
};

class StickersCollectionViewer : public CollectionViewer {
    Q_OBJECT
    QML_ELEMENT

public:
    StickersCollectionViewer() : CollectionViewer(CollectionsType::Stickers) {}

private:
    void Populate() override;
};

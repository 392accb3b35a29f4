/*
 * Declares the behaviour behind the preview popup, which QML knows as CollectionItemPresenter and
 * which hands it the values to show.
 */
#pragma once

#include "collections/album/CollectionTypes.h"
#include "engine/Assets.h"
#include "engine/Behaviour.h"
#include "engine/Popup.h"

// Shows a collected block, monster or item large, with its name.
class CollectionItemPreview : public Behaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(CollectionItemPresenter)
    Q_PROPERTY(Popup* panel MEMBER panel REQUIRED)
    Q_PROPERTY(QString icon MEMBER icon_ NOTIFY changed)
    Q_PROPERTY(bool smallIcon MEMBER smallIcon NOTIFY changed)
    Q_PROPERTY(QString name MEMBER name NOTIFY changed)

public:
    // Here `localization` is a translation key, not the finished name.
    void ShowPreview(CollectionsType type, const Sprite& picture, const QString& localization);
    Q_INVOKABLE void OnClick();

private:
    // Must be set by the QML that creates the object, as both methods work through it.
    Popup* panel = nullptr;
    Sprite icon_;
    bool smallIcon = false;
    QString name;
};

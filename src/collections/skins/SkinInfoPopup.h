#pragma once

#include "collections/skins/SkinPresenter.h"
#include "engine/Popup.h"

// Tells what one skin looks like and does.
class SkinInfoPopup : public SkinPresenter {
    Q_OBJECT
    QML_NAMED_ELEMENT(SkinInfo)
    Q_PROPERTY(Popup* popup MEMBER popup REQUIRED)

public:
    void Open(int id) {
        SetSkinId(id);
        popup->Show();
    }
    Q_INVOKABLE void Close() { popup->Hide(); }

private:
    Popup* popup = nullptr;
};

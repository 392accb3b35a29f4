#pragma once

#include "tutorials/toolkit/Walkthrough.h"

class Popup;

// A walkthrough whose screen is a kept popup. The popup knows nothing of it.
class PopupWalkthrough : public Walkthrough {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString popupName MEMBER popupName_)

protected:
    void Start() override;
    // At each showing, after the popup has filled itself.
    virtual void OnPopupShown() = 0;

    Popup* popup = nullptr;

private:
    QString popupName_;
};

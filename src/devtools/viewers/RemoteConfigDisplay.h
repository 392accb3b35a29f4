#pragma once

#include "engine/Behaviour.h"

// A popup of plain text, which the remote-configuration viewer and the glyph-set builder write into.
class RemoteConfigDisplay : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY changed)

public:
    static constexpr auto kPopupName = "RemoteConfigPopup";

    // Shows the text in the popup of that name, if there is one.
    static void ShowIn(const QString& popupName, const QString& value);

    void Show(const QString& value);
    Q_INVOKABLE void Hide();

    QString text;
};

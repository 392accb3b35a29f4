#pragma once

#include "engine/Behaviour.h"

// Sits on a label and opens the <link> that a finger comes down on.
class GlyphtextLinkHandler : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

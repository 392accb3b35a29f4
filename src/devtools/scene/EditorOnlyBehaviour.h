#pragma once

#include "engine/Behaviour.h"

// Marks an object that is there only to help lay a scene out in Qt's visual editor, and hides it in the game.
class EditorOnlyBehaviour : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool disableInRuntime MEMBER DisableInRuntime)
    Q_PROPERTY(bool disableInEditor MEMBER DisableInEditor)

public:
    EditorOnlyBehaviour();

    bool DisableInRuntime = true;
    bool DisableInEditor = false;

protected:
    void Start() override;

private:
    void SetActive(bool active, const char* reason);
};

#pragma once

#include "engine/Behaviour.h"

// Sends the scrolling lists of a recipe screen back to their tops, one after another, once it has opened.
class RecipesController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override { StartRoutine(ResetScrollbars()); }

private:
    Routine ResetScrollbars();
};

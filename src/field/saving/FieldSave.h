#pragma once

#include <QList>

class GameController;
struct BrickState;

// Carries the field, the ladder and the experience to and from the saved GameState.
class FieldSave {
public:
    explicit FieldSave(GameController& game) : game_(game) {}

    // False when there is no field to restore. The chest and the equipment come back either way: left empty, they
    // would be saved empty.
    bool LoadGame();
    void SaveGame();

private:
    void LoadField(QList<BrickState> cells);
    QList<BrickState> SavedCells() const;

    GameController& game_;
};

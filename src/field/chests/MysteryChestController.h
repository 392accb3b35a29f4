#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

#include <QPointer>

class BrickController;
struct ItemSO;

// The mystery chest: certain new best blocks arm it, the next mined block places it, and it is on sale until its ten
// minutes run out. An offer comes twice at most, and never again once bought.
class MysteryChestController : public Behaviour, public Single<MysteryChestController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto popupName = "MysteryChestPopup";

    // Reads the offer, so that it is known to whoever wakes first.
    MysteryChestController();

    // The chest's block on the field, or none.
    BrickController* MysteryChest() const;
    void SetMysteryChest(BrickController* block);

    // Uses up the trigger, whatever the answer.
    bool NeedToSpawn();
    void SetTrigger(bool value, int level);
    void ShowPopup();
    // Takes the block off the field and counts an expiry, also for a chest that was bought.
    void DestroyChest();

    ItemSO* CurrentItem = nullptr;
    int CurrentItemCount = 0;
    QString CurrentId;

protected:
    void Start() override;

private:
    QPointer<QObject> block_;
    bool triggerReached = false;
};

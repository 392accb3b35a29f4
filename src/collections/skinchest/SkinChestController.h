#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

class BrickController;

// Brings the skin chest to the field and sells it. Certain block levels arm it; a few landed blocks later it is due,
// and the next mined block becomes the chest. Only the chest itself outlives a restart.
class SkinChestController : public Behaviour, public Single<SkinChestController> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto kPopupName = "SkinChestPopup";
    static constexpr auto skinInfoPopupName = "SkinInfoPopup";

    SkinChestController();
    ~SkinChestController() override;

    // For the field: the next mined block is to become the chest. One that is due waits while another is on the field.
    bool NeedToSpawn() const;
    void SpawnChest();
    void DestroyChest();
    void ShowPopup();
    bool IsPopupOpen() const;
    void ClosePopup();

    // For the store: its prices are known; the chest has been paid for.
    void UpdatePrice();
    void GrabChest();

    QString PriceText() const { return priceText; }
    void OnBuyClick();
    void OpenInfo(int id);

    QPointer<BrickController> currentChest;

protected:
    void Start() override;

private:
    void CheckSpawnTrigger(bool value, int level);
    void CheckSpawnCounter();
    QString ProductId() const;

    QString priceText = "?";
    bool useAlternativePrice = false;
    bool needToSpawn = false;
    bool needToSpawnChest = false;
    int spawnCounter = 0;
    int currentCounter = 0;
};

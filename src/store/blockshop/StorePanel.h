#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"
#include "store/blockshop/StoreItem.h"

// The block shop: blocks for coins, up to two rungs below the best, and a gift block for a video. Dots mark what has
// come on sale since it was last closed.
class StorePanel : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant previews READ PreviewsForView CONSTANT)
    Q_PROPERTY(bool alertIcon MEMBER alertIcon NOTIFY changed)
    Q_PROPERTY(bool giftUnlocked MEMBER giftUnlocked_ NOTIFY changed)
    Q_PROPERTY(QString rewardBlockImage MEMBER rewardBlockImage NOTIFY changed)
    Q_PROPERTY(QString rewardBlockText MEMBER rewardBlockText NOTIFY changed)
    Q_PROPERTY(QString rewardGift MEMBER rewardGift NOTIFY changed)
    Q_PROPERTY(QString coalGiftSprite MEMBER coalGiftSprite)
    Q_PROPERTY(QString defaultGiftSprite MEMBER defaultGiftSprite)
    Q_PROPERTY(QString defaultImage MEMBER defaultImage)

public:
    StorePanel();

    // One per rung on sale, from level 1 up.
    const QList<StoreItem*>& Previews() const { return previews; }

    Q_INVOKABLE void ShowStore();
    Q_INVOKABLE void OnClose();
    Q_INVOKABLE void OnWatchAdsClick();
    void UpdateButtons();
    static int GenerateRewardBlock();

    // Set by a reset of the progress: the next refresh clears every alert.
    static inline RunLocal<bool> reset;
    static inline Event<bool> OnStoreClose;

protected:
    void Awake() override;
    void OnEnable() override { UpdateButtons(); }
    void Update() override { UpdateButtons(); }

private:
    QVariant PreviewsForView() const { return QVariant::fromValue(QObjectList(previews.begin(), previews.end())); }
    void ClearAlerts();
    void UpdateReward();
    void OnPurchaseComplete(MergePreset* preset);
    void OnAdsDidFinish();
    void OnNewLevelUnlocked(bool value, int level);

    QList<StoreItem*> previews;
    bool alertIcon = false;
    bool giftUnlocked_ = false;
    QString rewardBlockImage;
    QString rewardBlockText;
    QString rewardGift;
    QString coalGiftSprite;
    QString defaultGiftSprite;
    QString defaultImage;
    int currentRewardIndex = 0;
    bool isRewardUpdated = false;
};

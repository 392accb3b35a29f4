#include "field/monsters/MonsterRewardOffer.h"

#include "core/ads/AdwellController.h"
#include "engine/Localization.h"
#include "engine/Popup.h"
#include "engine/SavedDocument.h"
#include "engine/SavedNames.h"
#include "field/GameController.h"
#include "field/ladder/MergeController.h"
#include "items/model/ItemSO.h"
#include "items/model/ItemsUtils.h"

#include <limits>

namespace {

constexpr QStringView kItemsFolder = u"Items/";
constexpr int kMostInt = std::numeric_limits<int>::max();

// A drop as the document holds it, its item by path, so that a path that names no item of ours is seen as such.
struct SavedDrop {
    void Members(Record& record) {
        record("item", item, Saved::Id("item file"));
        record("count", count);
        record("probability", probability);
        record("isInactive", isInactive);
    }

    QString item;
    int count = 0;
    float probability = 0;
    bool isInactive = false;
};

struct SavedReward {
    void Members(Record& record) {
        record("rewardCoins", rewardCoins);
        record("exp", exp);
        record("usualRewardBlock", usualRewardBlock, Saved::IndexOf("rung"));
        record("upgradedRewardBlock", upgradedRewardBlock, Saved::IndexOf("rung"));
        record("usualItem", usualItem);
        record("upgradedItem", upgradedItem);
    }

    quint64 rewardCoins = 0;
    int exp = 0;
    int usualRewardBlock = 0;
    int upgradedRewardBlock = 0;
    std::optional<SavedDrop> usualItem;
    std::optional<SavedDrop> upgradedItem;
};

// The rewards that a kill has decided and the player has not been paid yet, the one whose video was cut short first.
struct UnpaidRewards {
    static constexpr auto kKey = "UnpaidMonsterRewards";

    void Members(Record& record) { record("rewards", rewards); }

    QList<SavedReward> rewards;
};

std::optional<SavedDrop> ToSaved(const std::optional<MonsterDrop>& drop) {
    if (!drop)
        return std::nullopt;
    return SavedDrop{drop->item->path, drop->count, drop->probability, drop->isInactive};
}

SavedReward ToSaved(const MonsterReward& reward) {
    return {reward.rewardCoins,        reward.exp,
            reward.usualRewardBlock,   reward.upgradedRewardBlock,
            ToSaved(reward.usualItem), ToSaved(reward.upgradedItem)};
}

// A drop of an item that the game lacks is left out; one of nothing pays one.
std::optional<MonsterDrop> InPlay(const std::optional<SavedDrop>& saved) {
    if (!saved)
        return std::nullopt;
    const QString name = saved->item.startsWith(kItemsFolder) ? saved->item.mid(kItemsFolder.size()) : QString();
    ItemSO* item = ItemsUtils::Instance()->GetItemByName(name);
    if (!item || item->path != saved->item) {
        Saved::Unknown("item of a monster's reward", saved->item);
        return std::nullopt;
    }
    return MonsterDrop{item, Saved::Within("count of a monster's drop", saved->count, 1, kMostInt), saved->probability,
                       saved->isInactive};
}

// Its blocks stand within the ladder.
MonsterReward InPlay(const SavedReward& saved) {
    const int top = MergeController::Instance()->MaxPossibleBlock();
    MonsterReward reward;
    reward.rewardCoins = saved.rewardCoins;
    reward.exp = Saved::Within("experience of a monster's reward", saved.exp, 0, kMostInt);
    reward.usualRewardBlock = Saved::Within("block level of a monster's reward", saved.usualRewardBlock, 0, top);
    reward.upgradedRewardBlock = Saved::Within("block level of a monster's reward", saved.upgradedRewardBlock, 0, top);
    reward.usualItem = InPlay(saved.usualItem);
    reward.upgradedItem = InPlay(saved.upgradedItem);
    return reward;
}

// Removed once the last reward is paid.
const bool kDeclared = SavedDocuments::Declare<UnpaidRewards>(UnpaidRewards::kKey) &&
                       (Preferences::DeclareRemovable(UnpaidRewards::kKey), true);

} // namespace

void MonsterRewardOffer::Awake() {
    AdwellController::OnRewardedAdAbandoned.Add(this, &MonsterRewardOffer::OnVideoMissed);
    GameController::OnGameReset.Add(this, &MonsterRewardOffer::OnGameReset);
}

// A video that a kill cut short is offered again as a choice: it was never watched to its end.
void MonsterRewardOffer::OfferUnpaid() {
    UnpaidRewards unpaid;
    if (!LoadDocument(UnpaidRewards::kKey, unpaid))
        return;
    due_.clear();
    for (const SavedReward& saved : std::as_const(unpaid.rewards))
        due_.append(InPlay(saved));
    // As this build plays them, so that the next launch finds nothing to leave out.
    Remember();
    ShowNext();
}

Popup& MonsterRewardOffer::RewardPopup() const {
    return *Scene::FindAbove<Popup>(Object());
}

void MonsterRewardOffer::Remember() const {
    UnpaidRewards unpaid;
    if (doubling_)
        unpaid.rewards.append(ToSaved(*doubling_));
    if (offered_)
        unpaid.rewards.append(ToSaved(*offered_));
    for (const MonsterReward& reward : due_)
        unpaid.rewards.append(ToSaved(reward));
    if (unpaid.rewards.isEmpty()) {
        Preferences::Current().DeleteKey(UnpaidRewards::kKey);
    } else {
        SaveDocument(UnpaidRewards::kKey, unpaid);
    }
}

void MonsterRewardOffer::Promise(const MonsterReward& reward) {
    due_.append(reward);
    Remember();
}

void MonsterRewardOffer::ShowNext() {
    if (offered_ || due_.isEmpty())
        return;
    offered_ = due_.takeFirst();
    Publish(shown_, offered_->Describe());
    RewardPopup().Show();
}

void MonsterRewardOffer::OnRewardGet() {
    if (!offered_)
        return;
    RewardPopup().Hide();
    std::exchange(offered_, {})->PayUsual();
    Remember();
    ShowNext();
}

void MonsterRewardOffer::OnRewardUpgrade() {
    if (!offered_ || doubling_)
        return;
    doubling_ = std::exchange(offered_, {});
    const bool started = AdwellController::Instance()->ShowRewardedAd(
        this, [this] { OnAdsDidFinish(); }, "WinX2Reward", {}, [this] { OnVideoFailed(); });
    if (!started)
        OnVideoMissed();
}

void MonsterRewardOffer::OnAdsDidFinish() {
    if (!doubling_)
        return;
    if (!offered_)
        RewardPopup().Hide();
    std::exchange(doubling_, {})->PayUpgraded();
    Remember();
    ShowNext();
}

void MonsterRewardOffer::OnVideoFailed() {
    OnVideoMissed();
    GameController::Instance()->ShowNotificationPopup(Localization::Translate("Notifications.AdsUnavailable"));
}

// The choice is open again, unless the next kill has taken the popup meanwhile.
void MonsterRewardOffer::OnVideoMissed() {
    if (!doubling_)
        return;
    if (offered_) {
        std::exchange(doubling_, {})->PayUsual();
        Remember();
    } else {
        offered_ = std::exchange(doubling_, {});
    }
}

void MonsterRewardOffer::OnGameReset() {
    due_.clear();
    offered_.reset();
    doubling_.reset();
    Remember();
    RewardPopup().Hide();
}

#pragma once

#include "engine/Behaviour.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Rows.h"
#include "engine/Single.h"

#include <array>

// The three timed boosts that a video buys: double income, double damage, and better blocks from the rock. It lives
// outside its panel, since boosts run out while that is closed.
class BoostController : public Behaviour, public Single<BoostController> {
    Q_OBJECT
    QML_ELEMENT
    // Income, damage, block: each with `available`, `timer` and `minutesLeft`.
    Q_PROPERTY(Rows* boosts READ Boosts CONSTANT)
    Q_PROPERTY(bool anyActive READ HasActiveBoosters NOTIFY changed)
    Q_PROPERTY(QString boostText MEMBER boostText NOTIFY changed)
    Q_PROPERTY(int grantMinutes READ GrantMinutes CONSTANT)

public:
    bool IsIncomeBoostActive() const { return boosts_[kIncome].active; }
    bool IsDamageBoostActive() const { return boosts_[kDamage].active; }
    bool IsBlockBoostActive() const { return boosts_[kBlock].active; }
    bool HasActiveBoosters() const;

    Q_INVOKABLE void OnIncomeBoostButtonClick() { RequestVideo(kIncome); }
    Q_INVOKABLE void OnDamageBoostButtonClick() { RequestVideo(kDamage); }
    Q_INVOKABLE void OnBlockBoostButtonClick() { RequestVideo(kBlock); }

    // Each adds ten minutes to its boost.
    void OnIncomeAdsDidFinish() { Grant(kIncome); }
    void OnDamageAdsDidFinish() { Grant(kDamage); }
    void OnBlockAdsDidFinish() { Grant(kBlock); }

    void UpdateButtons();
    void CheckUpdates();
    Q_INVOKABLE void OnOpen() { CheckUpdates(); }
    void OnLocalize();

    static inline Event<bool> IncomeBoostUpdated;
    static inline Event<bool> DamageBoostUpdated;
    static inline Event<bool> BlockBoostUpdated;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override { countdown_.Stop(); }

private:
    enum Kind { kIncome, kDamage, kBlock };
    static constexpr std::array kKinds{kIncome, kDamage, kBlock};
    static constexpr int kGrantMinutes = 10;

    struct Boost {
        DateTime expirationTime;
        bool active = false;
    };

    static int GrantMinutes() { return kGrantMinutes; }
    Rows* Boosts() { return &rows_; }
    double SecondsLeft(Kind kind) const;
    void RequestVideo(Kind kind);
    void Grant(Kind kind);
    void SetActive(Kind kind, bool active);
    void Draw();

    std::array<Boost, kKinds.size()> boosts_;
    QString boostText;
    Rows rows_;
    RoutineHandle countdown_;
};

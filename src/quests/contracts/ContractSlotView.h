#pragma once

#include "engine/Behaviour.h"

class ContractSlot;

// Shows one contract slot on the contracts screen, and passes its buttons on to it.
class ContractSlotView : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool complex READ IsComplex WRITE SetComplex NOTIFY changed)
    Q_PROPERTY(Face face MEMBER face_ NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString time MEMBER time_ NOTIFY timeChanged)
    // Each goal is {icon, name, counter, done, bring}; each reward {icon, counter}, the experience first.
    Q_PROPERTY(QVariantList goals MEMBER goals_ NOTIFY contentChanged)
    Q_PROPERTY(QVariantList rewards MEMBER rewards_ NOTIFY contentChanged)

public:
    enum class Face { Locked, Waiting, Offered, Running, Met };
    Q_ENUM(Face)

    bool IsComplex() const { return complex_; }
    // Shows the slot's contract at once, so that the screen is made with it rather than made again for it.
    void SetComplex(bool complex);

    Q_INVOKABLE void TakeContract();
    Q_INVOKABLE void ReceiveReward();
    Q_INVOKABLE void OnSkipWaitingClick();

Q_SIGNALS:
    void timeChanged();
    void contentChanged();
    void paid();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ContractSlot& Slot() const;
    Face CurrentFace() const;
    void Refresh();
    void RefreshTime();

    QString title_;
    QString time_;
    QVariantList goals_;
    QVariantList rewards_;
    Face face_ = Face::Waiting;
    bool complex_ = false;
};

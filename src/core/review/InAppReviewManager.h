#pragma once

#include "engine/Behaviour.h"
#include "engine/Single.h"

// Asks the platform's store for a review when the village walkthrough ends, and shows a message while that lasts.
class InAppReviewManager : public Behaviour, public Single<InAppReviewManager> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString messageText MEMBER messageText NOTIFY changed)
    Q_PROPERTY(bool message MEMBER message NOTIFY changed)

public:
    void ShowReview();
    void RateReview();
    void FinishReview();
    // Reports the walkthrough's last step, and puts the message and the manager away.
    void Clear();

    static inline Event<> OnReviewFinished;

private:
    void OnFlowOver(const QString& error);

    QString messageText;
    bool message = false;
};

#pragma once

#include "engine/Single.h"
#include "services/store/ReviewService.h"

// A review flow that shows no dialog, and lasts long enough to read the game's own message.
class LocalReview : public Lazy<LocalReview>, public ReviewService {
public:
    static constexpr double kFlowSeconds = 4;

    void RequestFlow(Reply<Flow> reply) override;
    void LaunchFlow(const Flow& flow, Reply<QString> reply) override;

    // Tests can make a request fail.
    QString requestError;

private:
    int flows_ = 0;
};

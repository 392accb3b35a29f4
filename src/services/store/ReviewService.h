#pragma once

#include "services/Reply.h"

// The platform store's review dialog. The store decides whether the player sees it. An empty error means none.
class ReviewService {
public:
    struct Flow {
        QString id;
        QString error;
    };

    virtual ~ReviewService() = default;

    virtual void RequestFlow(Reply<Flow> reply) = 0;
    // Replies with the error, once the flow is over.
    virtual void LaunchFlow(const Flow& flow, Reply<QString> reply) = 0;
};

/*
 * Grants review flows numbered from 1 up, and ends a launched one after a fixed wait.
 */
#include "services/store/LocalReview.h"

#include "services/Later.h"

void LocalReview::RequestFlow(Reply<Flow> reply) {
    const Flow flow{requestError.isEmpty() ? QString::number(++flows_) : QString(), requestError};
    Later([reply, flow] { reply(flow); });
}

void LocalReview::LaunchFlow(const Flow& flow, Reply<QString> reply) {
    // A refused request carries no id, so launching it brings an error without that wait.
    if (flow.id.isEmpty()) {
        Later([reply] { reply("The review flow was never granted"); });
    } else {
        Later([reply] { reply({}); }, kFlowSeconds);
    }
}

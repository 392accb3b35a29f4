/*
 * Checks an asset's member names against listed_, which reading fills: run before Members, it
 * would fail every member.
 */
#include "engine/Record.h"

#include <algorithm>

void Record::RejectUnlisted() const {
    if (in_->Rules() != JsonRules::Asset)
        return;
    in_->ForEachMember([&](const QString& name, const JsonIn& member) {
        if (std::ranges::none_of(listed_, [&](const char* listed) { return name == QLatin1String(listed); }))
            member.Fail("unknown member");
    });
}

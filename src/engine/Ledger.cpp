/*
 * Measures the thread's time with a stack of open entries and a single clock mark. Whenever an
 * entry begins or ends, the time since the mark goes to the entry on top, so nested work is not
 * counted twice. Entries must therefore end in the reverse order of their making, as scoped
 * objects do. TakeFrame empties the accounts and notes into one sorted list.
 */
#include "engine/Ledger.h"

#include <algorithm>
#include <ctime>

namespace {

struct Open {
    const char* kind;
    const char* name;
};

struct Account {
    const char* kind;
    const char* name;
    double ms = 0;
    int times = 0;
};

// The ledger outlives a launch, like the tool that reads it, and is used on the game's thread alone.
bool on = false;
std::vector<Open> open;
std::vector<Account> accounts;
std::vector<Ledger::Line> notes;
double lastMark = 0;

double ThreadMilliseconds() {
    timespec worked{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &worked);
    return static_cast<double>(worked.tv_sec) * 1e3 + static_cast<double>(worked.tv_nsec) / 1e6;
}

// Compares the pointers, not the characters: equal names at different addresses get separate
// accounts. The reference holds only until the next account is added.
Account& AccountOf(const char* kind, const char* name) {
    const auto found = std::ranges::find_if(
        accounts, [&](const Account& account) { return account.kind == kind && account.name == name; });
    return found != accounts.end() ? *found : accounts.emplace_back(Account{.kind = kind, .name = name});
}

// Charges the time since the last mark to the innermost open entry.
void Mark() {
    const double now = ThreadMilliseconds();
    if (!open.empty())
        AccountOf(open.back().kind, open.back().name).ms += now - lastMark;
    lastMark = now;
}

} // namespace

// Remembers whether it was counted, so that an entry made before TurnOn does not pop another's
// place when it ends.
Ledger::Entry::Entry(const char* kind, const char* name) : on_(on) {
    if (!on_)
        return;
    // Must precede the push, so that the time so far goes to the outer entry. If an inner entry
    // runs from 2 to 5 ms within an outer one from 0 to 6, the inner gets 3 and the outer 2 + 1.
    Mark();
    open.push_back({kind, name});
    ++AccountOf(kind, name).times;
}

Ledger::Entry::~Entry() {
    if (!on_ || open.empty())
        return;
    Mark();
    open.pop_back();
}

void Ledger::TurnOn() {
    on = true;
    lastMark = ThreadMilliseconds();
}

bool Ledger::IsOn() {
    return on;
}

void Ledger::Note(const QString& what, double ms) {
    if (!on)
        return;
    const auto found = std::ranges::find(notes, what, &Line::what);
    Line& line = found != notes.end() ? *found : notes.emplace_back(Line{.what = what});
    line.ms += ms;
    ++line.times;
}

std::vector<Ledger::Line> Ledger::TakeFrame() {
    // Charges the running entry up to now, so that this time does not slip into the next frame.
    Mark();
    std::vector<Line> lines = std::exchange(notes, {});
    for (const Account& account : std::exchange(accounts, {})) {
        const QString kind = QString::fromLatin1(account.kind);
        lines.push_back({.what = account.name ? kind + ' ' + QString::fromLatin1(account.name) : kind,
                         .ms = account.ms,
                         .times = account.times});
    }
    // Entries still open go on into the next frame.
    for (const Open& entry : open)
        AccountOf(entry.kind, entry.name);
    std::ranges::sort(lines, std::greater(), &Line::ms);
    return lines;
}

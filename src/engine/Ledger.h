#pragma once

#include <QString>

#include <vector>

// Where the game's thread spends its frames, for the tools that measure them: which behaviours woke, started and
// updated, whose routines ran, what was written. Off until such a tool turns it on, and then each entry costs a call to
// the thread's clock. The game never turns it on.
class Ledger {
public:
    struct Line {
        QString what;
        // The thread's own time, less that of the entries made inside this one.
        double ms = 0;
        int times = 0;
    };

    // Counts the thread's time from its making to its end towards `kind` and `name` (a class name, say), and not
    // towards the entry that it interrupts. Both strings must outlive the frame.
    class Entry {
    public:
        explicit Entry(const char* kind, const char* name = nullptr);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        bool on_;
    };

    static void TurnOn();
    static bool IsOn();
    // Time that somebody else measured, such as the script engine's collector, counted apart from the entries.
    static void Note(const QString& what, double ms);
    // The lines of the frame so far, costliest first, and begins the next.
    static std::vector<Line> TakeFrame();
};

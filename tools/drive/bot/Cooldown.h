#pragma once

// Something the bot allows itself only once in a while. Times are seconds of play.
class Cooldown {
public:
    explicit Cooldown(double period) : period_(period) {}

    bool IsOver(double now) const { return now >= next_; }

    // Whether the time has come; if so the wait starts again.
    bool Take(double now) {
        if (!IsOver(now))
            return false;
        next_ = now + period_;
        return true;
    }

    void Postpone(double until) { next_ = until; }

private:
    double period_;
    double next_ = 0;
};

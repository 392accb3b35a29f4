#pragma once

#include <QList>

// A draw over chances given in percent. What they leave of the hundred draws nothing.
class PercentDistribution {
public:
    explicit PercentDistribution(const QList<float>& chances = {});

    // The position of the chance that this number from 0 to 100 falls on, or -1.
    int GetValue(float value) const;
    int GenerateValue() const;
    int ValueCount() const { return static_cast<int>(intervals_.size()); }

private:
    struct Interval {
        float start;
        float end;
        int position;
    };

    QList<Interval> intervals_;
};

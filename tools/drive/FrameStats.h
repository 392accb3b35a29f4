#pragma once

#include "engine/Ledger.h"

#include <QString>

#include <array>
#include <optional>

// What the frames cost, in real time. It keeps histograms, so that hours of frames take no more room than one.
class FrameStats {
public:
    struct Cost {
        double ms = 0;
        // The part of it that the game's thread spent working; the rest it waited, for the painters or for the machine.
        double workedMs = 0;
    };

    // With the ledger on, `spent` tells what the frame's time went to.
    void AddFrame(Cost logic, std::optional<Cost> draw, const std::vector<Ledger::Line>& spent = {});
    // The frame in which a scene was made. It is reported by itself, not among the others.
    void AddSceneLoad(double milliseconds) { sceneLoadMs_ = milliseconds; }

    QString ToJson() const;

private:
    class Histogram {
    public:
        void Add(double milliseconds);
        double Percentile(double share) const;
        qint64 Count() const { return count_; }

    private:
        static constexpr int kBucketsPerMs = 100;
        static constexpr int kLongestMs = 100;

        std::array<qint64, kBucketsPerMs * kLongestMs> buckets_{};
        qint64 count_ = 0;
    };

    Histogram logic_;
    Histogram draw_;
    double worstFrameMs_ = 0;
    // How the worst frame was spent.
    Cost worstLogic_;
    Cost worstDraw_;
    std::vector<Ledger::Line> worstSpent_;
    // The frame in which the game's thread worked longest, which the load on the machine changes less.
    double busiestWorkedMs_ = 0;
    Cost busiestLogic_;
    Cost busiestDraw_;
    std::vector<Ledger::Line> busiestSpent_;
    double sceneLoadMs_ = 0;
};

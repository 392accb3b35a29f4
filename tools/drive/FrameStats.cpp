/*
 * Gathers the cost of frames and writes a summary as JSON. Each frame adds its logic time, and its
 * drawing time if it was drawn, to a histogram, and is compared with two records: the longest
 * frame and the one in which the thread worked most. A record keeps all parts of its frame
 * together, so its figures belong to one frame. Resident memory is read only when the report is
 * written.
 */
#include "drive/FrameStats.h"

#include "engine/Format.h"
#include "engine/Record.h"

#include <QFile>

#include <unistd.h>

namespace {

double ResidentMb() {
    QFile memory("/proc/self/statm");
    if (!memory.open(QIODevice::ReadOnly))
        return 0;
    // The second field counts resident pages: 25600 pages of 4096 bytes give 100. A missing field
    // reads as 0.
    const double pages = memory.readLine().split(' ').value(1).toDouble();
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Lines of the ledger that took less are left out, but for those that measure no time, such as a document written.
constexpr double kLeastLedgerMs = 0.05;

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

void WriteLedger(const JsonOut& out, const std::vector<Ledger::Line>& spent) {
    out.MakeArray();
    for (const Ledger::Line& line : spent) {
        if (line.ms >= kLeastLedgerMs || line.ms == 0)
            out.Append().Set(Format("{0} ms {1} ({2}x)", QString::number(line.ms, 'f', 2), line.what, line.times));
    }
}

} // namespace

void FrameStats::Histogram::Add(double milliseconds) {
    // A bucket is a hundredth of a millisecond wide, so 2.347 ms goes into bucket 234. Times of
    // 100 ms and more share the last bucket. The time must not be negative, as it is cast to an
    // unsigned index.
    ++buckets_[std::min(static_cast<size_t>(milliseconds * kBucketsPerMs), buckets_.size() - 1)];
    ++count_;
}

double FrameStats::Histogram::Percentile(double share) const {
    size_t bucket = 0;
    // The bucket moves on after it is counted, so the result is its upper edge: a share reached in
    // bucket 234 gives 2.35 ms. With no frames the loop does not run and the result is 0. A share
    // above 1 would run past the last bucket.
    for (qint64 seen = 0; static_cast<double>(seen) < share * static_cast<double>(count_); ++bucket)
        seen += buckets_[bucket];
    return static_cast<double>(bucket) / kBucketsPerMs;
}

void FrameStats::AddFrame(Cost logic, std::optional<Cost> draw, const std::vector<Ledger::Line>& spent) {
    logic_.Add(logic.ms);
    if (draw)
        draw_.Add(draw->ms);
    const double workedMs = logic.workedMs + draw.value_or(Cost()).workedMs;
    if (workedMs > busiestWorkedMs_) {
        busiestWorkedMs_ = workedMs;
        busiestLogic_ = logic;
        busiestDraw_ = draw.value_or(Cost());
        busiestSpent_ = spent;
    }
    // This comparison comes last because it returns early for most frames; the busiest frame has
    // to be noted before it.
    const double frameMs = logic.ms + draw.value_or(Cost()).ms;
    if (frameMs <= worstFrameMs_)
        return;
    worstFrameMs_ = frameMs;
    worstLogic_ = logic;
    worstDraw_ = draw.value_or(Cost());
    worstSpent_ = spent;
}

QString FrameStats::ToJson() const {
    return JsonOut::Write([&](JsonOut out) {
        out.Member("frames").Set(logic_.Count());
        out.Member("logicMsP99").Set(logic_.Percentile(0.99));
        out.Member("drawMsP99").Set(draw_.Percentile(0.99));
        out.Member("worstFrameMs").Set(Rounded(worstFrameMs_));
        out.Member("worstFrameLogicWorkedMs").Set(Rounded(worstLogic_.workedMs));
        out.Member("worstFrameDrawWorkedMs").Set(Rounded(worstDraw_.workedMs));
        out.Member("worstFrameWaitedMs")
            .Set(Rounded(worstLogic_.ms - worstLogic_.workedMs + worstDraw_.ms - worstDraw_.workedMs));
        out.Member("busiestFrameMs").Set(Rounded(busiestLogic_.ms + busiestDraw_.ms));
        out.Member("busiestFrameLogicWorkedMs").Set(Rounded(busiestLogic_.workedMs));
        out.Member("busiestFrameDrawWorkedMs").Set(Rounded(busiestDraw_.workedMs));
        if (Ledger::IsOn()) {
            WriteLedger(out.Member("worstFrameSpent"), worstSpent_);
            WriteLedger(out.Member("busiestFrameSpent"), busiestSpent_);
        }
        out.Member("sceneLoadMs").Set(Rounded(sceneLoadMs_));
        out.Member("residentMb").Set(Rounded(ResidentMb()));
    });
}

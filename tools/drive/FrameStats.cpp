#include "drive/FrameStats.h"

#include "engine/Record.h"

#include <QFile>

#include <unistd.h>

namespace {

double ResidentMb() {
    QFile memory("/proc/self/statm");
    if (!memory.open(QIODevice::ReadOnly))
        return 0;
    const double pages = memory.readLine().split(' ').value(1).toDouble();
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

} // namespace

void FrameStats::Histogram::Add(double milliseconds) {
    ++buckets_[std::min(static_cast<size_t>(milliseconds * kBucketsPerMs), buckets_.size() - 1)];
    ++count_;
}

double FrameStats::Histogram::Percentile(double share) const {
    size_t bucket = 0;
    for (qint64 seen = 0; static_cast<double>(seen) < share * static_cast<double>(count_); ++bucket)
        seen += buckets_[bucket];
    return static_cast<double>(bucket) / kBucketsPerMs;
}

void FrameStats::AddFrame(Cost logic, std::optional<Cost> draw) {
    logic_.Add(logic.ms);
    if (draw)
        draw_.Add(draw->ms);
    const double frameMs = logic.ms + draw.value_or(Cost()).ms;
    if (frameMs <= worstFrameMs_)
        return;
    worstFrameMs_ = frameMs;
    worstLogic_ = logic;
    worstDraw_ = draw.value_or(Cost());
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
        out.Member("sceneLoadMs").Set(Rounded(sceneLoadMs_));
        out.Member("residentMb").Set(Rounded(ResidentMb()));
    });
}

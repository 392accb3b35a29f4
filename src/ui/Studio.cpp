#include "ui/Studio.h"

#include "engine/Run.h"
#include "engine/Stage.h"

#include <QPainter>
#include <QQuickWindow>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <span>

namespace {

using namespace std::chrono_literals;

constexpr qsizetype kCacheBytes = 24 << 20;
constexpr int kMostPainters = 3;
// The game's thread draws, and the renderer hands parts of large fills and copies to helpers of its own: painters that
// take those cores make the frame wait. On three cores one painter left openings a tenth quicker than two.
constexpr int kCoresLeftToDrawing = 2;
constexpr auto kFramePatience = 3ms;
// A frame stops waiting this long after it began, however little it has waited, so that the rest of a sixtieth of a
// second is left for drawing it. A frame that a touch has filled with new things shows their pictures in the next.
constexpr auto kFrameBudget = 6ms;
constexpr auto kScenePatience = 2s;

// The image is painted on a canvas that shares its pixels. A painted image keeps its paint engine, with buffers as
// large as the largest outline drawn on it, and the cache would hold those too.
QImage Execute(const Studio::Order& order) {
    const int width = order.pixels.width();
    const int height = order.pixels.height();
    const qsizetype stride = qsizetype(width) * sizeof(QRgb);
    auto* pixels = order.pixels.isEmpty() ? nullptr : static_cast<uchar*>(std::malloc(stride * height));
    if (!pixels)
        return {};
    {
        QImage canvas(pixels, width, height, stride, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(width / order.area.width(), height / order.area.height());
        painter.translate(-order.area.topLeft());
        order.brush(painter);
    }
    const std::span painted(reinterpret_cast<const QRgb*>(pixels), std::size_t(width) * height);
    // An opaque image is copied to the screen instead of blended, and what it covers is not drawn at all.
    const bool opaque = std::ranges::all_of(painted, [](QRgb pixel) { return qAlpha(pixel) == 255; });
    const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    return {pixels, width, height, stride, format, [](void* buffer) { std::free(buffer); }, pixels};
}

} // namespace

Studio::Studio() : recent_(kCacheBytes) {
    painters_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - kCoresLeftToDrawing, 1, kMostPainters));
    // Each thread has loaded the fonts for itself.
    painters_.setExpiryTimeout(-1);
}

Studio::~Studio() {
    painters_.clear();
}

void Studio::OnCreated() {
    QQuickWindow* window = Run::Current().GetStage().window();
    connect(window, &QQuickWindow::beforeSynchronizing, this, &Studio::BeginFrame, Qt::DirectConnection);
    window->installEventFilter(this);
    Run::OnFrameBegins.Add(this, &Studio::NoteWork);
}

bool Studio::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->isInputEvent())
        NoteWork();
    return false;
}

void Studio::NoteWork() {
    if (!frameBegan_)
        frameBegan_ = std::chrono::steady_clock::now();
}

void Studio::BeginFrame() {
    QQuickItem* scene = Run::Current().GetStage().CurrentScene();
    const bool newScene = std::exchange(drawnScene_, scene) != scene;
    const Moment now = std::chrono::steady_clock::now();
    const Moment began = std::exchange(frameBegan_, std::nullopt).value_or(now);
    deadline_ = newScene ? now + kScenePatience : std::min(now + kFramePatience, began + kFrameBudget);
}

QString Studio::Key(const char* format, ...) {
    std::array<char, 256> text{};
    va_list values;
    va_start(values, format);
    const int length = std::vsnprintf(text.data(), text.size(), format, values);
    va_end(values);
    return QString::fromLatin1(text.data(), std::clamp(length, 0, int(text.size()) - 1));
}

Studio::Painting Studio::Paint(const Order& order) {
    const QString key =
        order.likeness + Key(" %dx%d %.0f", order.pixels.width(), order.pixels.height(), order.area.width());
    if (const Painting* known = recent_.object(key))
        return *known;

    const auto result = std::make_shared<std::promise<QImage>>();
    Painting painting = result->get_future().share();
    // Large things first: they take longest, and small ones mostly lie on them.
    const int size = order.pixels.width() * order.pixels.height();
    painters_.start([order, result] { result->set_value(Execute(order)); }, order.early ? 0 : size);
    recent_.insert(key, new Painting(painting), size * static_cast<qsizetype>(sizeof(QRgb)));
    return painting;
}

bool Studio::IsReadyInTime(const Painting& painting) const {
    const auto left = deadline_ - std::chrono::steady_clock::now();
    return painting.wait_for(left) == std::future_status::ready;
}

void Studio::Finish() {
    painters_.waitForDone();
}

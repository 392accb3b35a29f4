#include "ui/Studio.h"

#include "engine/Run.h"
#include "engine/Stage.h"

#include <QPainter>
#include <QQuickWindow>

#include <span>

namespace {

using namespace std::chrono_literals;

constexpr qsizetype kCacheBytes = 24 << 20;
constexpr int kMostPainters = 3;
constexpr auto kFramePatience = 3ms;
constexpr auto kScenePatience = 2s;

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

QImage Execute(const Studio::Order& order) {
    QImage image(order.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(image.width() / order.area.width(), image.height() / order.area.height());
    painter.translate(-order.area.topLeft());
    order.brush(painter);
    painter.end();

    // An opaque image is copied to the screen instead of blended, and what it covers is not drawn at all.
    if (IsOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

Studio::Studio() : recent_(kCacheBytes) {
    painters_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMostPainters));
    // Each thread has loaded the fonts for itself.
    painters_.setExpiryTimeout(-1);
}

Studio::~Studio() {
    painters_.clear();
}

void Studio::OnCreated() {
    connect(Run::Current().GetStage().window(), &QQuickWindow::beforeSynchronizing, this, &Studio::BeginFrame,
            Qt::DirectConnection);
}

void Studio::BeginFrame() {
    QQuickItem* scene = Run::Current().GetStage().CurrentScene();
    const bool newScene = std::exchange(drawnScene_, scene) != scene;
    deadline_ = std::chrono::steady_clock::now() + (newScene ? kScenePatience : kFramePatience);
}

Studio::Painting Studio::Paint(const Order& order) {
    const QString key = order.likeness + QString::asprintf(" %dx%d %.0f", order.pixels.width(), order.pixels.height(),
                                                           order.area.width());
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

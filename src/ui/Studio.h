#pragma once

#include "engine/Single.h"

#include <QCache>
#include <QImage>
#include <QPointer>
#include <QThreadPool>

#include <chrono>
#include <functional>
#include <future>
#include <optional>

class QPainter;
class QQuickItem;

// Paints the images of the interface on threads of its own, and keeps the recent ones. A frame waits a few
// milliseconds for what it has ordered, less when its touch and rules took long, and is then drawn without the rest,
// which follows as it is finished. Only the first frame of a scene waits for everything. No rule can tell how far the
// painting has come.
class Studio : public Lazy<Studio> {
public:
    // Runs on another thread, so it holds copies of all that it needs.
    using Brush = std::function<void(QPainter&)>;
    using Painting = std::shared_future<QImage>;

    struct Order {
        // Equal for orders of one size that paint the same.
        QString likeness;
        // The part of the brush's plane that fills the image.
        QRectF area;
        QSize pixels;
        Brush brush;
        // Not needed on the screen yet.
        bool early = false;
    };

    Studio();
    ~Studio() override;

    Painting Paint(const Order& order);
    // A likeness from printf's format. It is made for every picture that comes into sight, and QString's own
    // formatting took ten times as long.
    static QString Key(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // Waits for it as long as this frame can afford.
    bool IsReadyInTime(const Painting& painting) const;
    // Waits for all that has been ordered.
    void Finish();

private:
    using Moment = std::chrono::steady_clock::time_point;

    void OnCreated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void NoteWork();
    void BeginFrame();

    QThreadPool painters_;
    QCache<QString, Painting> recent_;
    QPointer<QQuickItem> drawnScene_;
    // When the game began to make the frame about to be drawn: with its touch, or else with its rules.
    std::optional<Moment> frameBegan_;
    Moment deadline_;
};

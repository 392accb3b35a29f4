#include "engine/Display.h"

#include "engine/Run.h"
#include "engine/Stage.h"

#include <QQuickWindow>

Display::Display() {
    const Stage& stage = Run::Current().GetStage();
    connect(&stage, &QQuickItem::scaleChanged, this, &Display::changed);
    connect(&stage, &QQuickItem::heightChanged, this, &Display::changed);
}

double Display::PixelsPerUnit() {
    const Stage& stage = Run::Current().GetStage();
    return stage.scale() * stage.window()->effectiveDevicePixelRatio();
}

double Display::Width() {
    return Stage::kWidth;
}

double Display::Height() {
    return Run::Current().GetStage().height();
}

QRectF Display::SafeArea() {
    // The system keeps an ordinary window clear of its bars, so all of it is safe.
    return {0, 0, Width(), Height()};
}

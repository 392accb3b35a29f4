#pragma once

#include "engine/Routine.h"

#include <QQuickItem>

class ScenepartExtension {
public:
    // Calls `action` after `delay` seconds of game time.
    static Routine Delay(double delay, std::function<void()> action);
    // An object's layer is its `z`.
    static void ReplaceLayerRecursive(QQuickItem* object, double layerToReplace, double newLayer);
    // Whether any part of the object, or of a box in scene units, is on the screen.
    static bool IsVisibleFrom(const QQuickItem* object);
    static bool IsVisibleFrom(const QRectF& bounds);
};

// How much of a control is on the screen, judged by its four corners.
class RectTransformExtension {
public:
    static int CountCornersVisibleFrom(const QQuickItem* rect);
    static bool IsVisibleFrom(const QQuickItem* rect) { return rect->isVisible() && CountCornersVisibleFrom(rect) > 0; }
    static bool IsFullyVisibleFrom(const QQuickItem* rect) {
        return rect->isVisible() && CountCornersVisibleFrom(rect) == 4;
    }
};

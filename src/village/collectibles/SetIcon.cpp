/*
 * Moves the marker's parts to fixed centres when enabled, but only if the display's aspect is
 * above 0.5; otherwise they stay where the scene put them.
 */
#include "village/collectibles/SetIcon.h"

#include "engine/Display.h"

namespace {

// The parts' centres, from the marker's origin.
constexpr QPointF kIcon(15, -10);
constexpr QPointF kProgressBar(2, 60);
constexpr QPointF kArrow(15, -40);

void Centre(QQuickItem* part, QPointF at) {
    // An item's position is its top left corner: a 40 by 20 part centred on (15, -10) goes to (-5,
    // -20).
    if (part)
        part->setPosition(at - part->boundingRect().center());
}

} // namespace

void SetIcon::OnEnable() {
    if (Display::Aspect() <= 0.5)
        return;
    Centre(icon, kIcon);
    Centre(light, kIcon);
    Centre(progressBar, kProgressBar);
    Centre(arrow, kArrow);
}

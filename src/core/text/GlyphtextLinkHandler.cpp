/*
 * Filters its label's events and opens the link under a left press.
 */
#include "core/text/GlyphtextLinkHandler.h"

#include "services/Services.h"
#include "services/system/SystemService.h"
#include "ui/Lettering.h"

void GlyphtextLinkHandler::Awake() {
    // A Qt Quick item accepts no mouse buttons by default, so without this no press would reach
    // the filter.
    Object()->setAcceptedMouseButtons(Qt::LeftButton);
    Object()->installEventFilter(this);
}

bool GlyphtextLinkHandler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !IsActiveAndEnabled())
        return false;
    const QString link = dynamic_cast<Lettering&>(*watched).LinkAt(static_cast<QMouseEvent*>(event)->position());
    // A press beside the links is not consumed and goes on to the label.
    if (link.isEmpty())
        return false;
    Services::System().OpenUrl(link);
    return true;
}

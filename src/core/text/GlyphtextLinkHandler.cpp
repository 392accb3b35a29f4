#include "core/text/GlyphtextLinkHandler.h"

#include "ui/Lettering.h"

#include <QDesktopServices>

void GlyphtextLinkHandler::Awake() {
    Object()->setAcceptedMouseButtons(Qt::LeftButton);
    Object()->installEventFilter(this);
}

bool GlyphtextLinkHandler::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !IsActiveAndEnabled())
        return false;
    const QString link = dynamic_cast<Lettering&>(*watched).LinkAt(static_cast<QMouseEvent*>(event)->position());
    if (link.isEmpty())
        return false;
    QDesktopServices::openUrl(QUrl(link));
    return true;
}

#include "engine/Stage.h"

#include "engine/Run.h"
#include "engine/Scene.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QStyleHints>

namespace {

// Qt scrolls a list by this many lines of 24 units for a notch of the mouse wheel. Three would move a scene 1080 wide
// by half a row; six move it by about one, a task's or a slot's.
constexpr int kWheelLines = 6;

const QHash<QString, QUrl>& TemplateUrls() {
    static const QHash<QString, QUrl> kUrls = [] {
        QHash<QString, QUrl> urls;
        for (QDirIterator files(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            urls.insert(file.completeBaseName(), QUrl("qrc" + file.filePath()));
        }
        return urls;
    }();
    return kUrls;
}

// Walked in place rather than gathered into a list first: it runs at every touch, and gathering the thousands of items
// of a late game took a millisecond or two of the touch's frame.
void EndStalePressesBelow(QQuickItem* item) {
    if (item->filtersChildMouseEvents() && item->property("pressed").toBool()) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(item, &release);
    }
    const QList<QQuickItem*> children = Scene::Children(item);
    for (QQuickItem* child : children)
        EndStalePressesBelow(child);
}

} // namespace

Stage::Stage(QQuickWindow& window, QQmlEngine& qml)
    : qml_(qml), sceneLayer_(new QQuickItem(this)), popupLayer_(new QQuickItem(this)),
      lastingLayer_(new QQuickItem(this)) {
    setParentItem(window.contentItem());
    setTransformOrigin(TopLeft);
    setClip(true);
    // Every touch stands alone. Qt would make a double click of two quick ones on one spot, and a MouseArea lets go of
    // the finger at a double click: just when a player taps a box and drags it, or deals out a stack.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    QGuiApplication::styleHints()->setWheelScrollLines(kWheelLines);
    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &Stage::FitWindow);
    connect(&window, &QWindow::heightChanged, this, &Stage::FitWindow);
    FitWindow();
}

Stage::~Stage() {
    // The objects go before the templates they were made from.
    delete scene_.data();
    for (const QQuickItem* layer : {sceneLayer_, popupLayer_, lastingLayer_})
        qDeleteAll(QObjectList(layer->children()));
}

void Stage::FitWindow() {
    const QSizeF available = window()->size().expandedTo({1, 1});
    const double scale = std::min(available.width() / kWidth, available.height() / kMinHeight);
    setScale(scale);
    setSize({kWidth, std::min(available.height() / scale, kMaxHeight)});
    setPosition(
        QPoint(qRound((available.width() - width() * scale) / 2), qRound((available.height() - height() * scale) / 2)));
    for (QQuickItem* layer : childItems())
        layer->setSize(size());
}

QUrl Stage::TemplateUrl(const QString& name) {
    return TemplateUrls().value(name);
}

QQmlComponent* Stage::Template(const QString& name) {
    QQmlComponent*& component = templates_[name];
    if (!component)
        component = new QQmlComponent(&qml_, TemplateUrl(name), this);
    return component;
}

void Stage::ShowEmptyScene() {
    Scene::Destroy(scene_);
    scene_ = new QQuickItem(sceneLayer_);
    scene_->setSize(size());
    connect(this, &QQuickItem::heightChanged, scene_, [holder = scene_, this] { holder->setSize(size()); });
}

void Stage::ShowScene(const QString& name) {
    // The holder exists before the scene wakes, so whatever the scene makes while waking goes away with it.
    ShowEmptyScene();
    Scene::Instantiate(name, scene_);
}

void Stage::LoadSceneInBackground(const QString& name) {
    loadingScene_ = name;
    activationAllowed_ = false;
    // A second thread would finish on a different frame each time, and a headless run has to repeat exactly.
    const auto mode = Run::Options().headless ? QQmlComponent::PreferSynchronous : QQmlComponent::Asynchronous;
    templates_[name] = new QQmlComponent(&qml_, TemplateUrl(name), mode, this);

    // Qt keeps a file compiled while a component holds it, so no popup has to be compiled when it is first opened.
    for (const auto& [popup, url] : TemplateUrls().asKeyValueRange()) {
        if (popup.endsWith("Popup") || popup.endsWith("Window"))
            new QQmlComponent(&qml_, url, mode, this);
    }
}

float Stage::LoadProgress() const {
    const QQmlComponent* component = templates_.value(loadingScene_);
    if (!component)
        return 0;
    return component->isLoading() ? std::min(static_cast<float>(component->progress()), 0.5F) * kLoaded : kLoaded;
}

void Stage::ActivateLoadedScene() {
    if (activationAllowed_ && LoadProgress() >= kLoaded)
        ShowScene(std::exchange(loadingScene_, {}));
}

void Stage::CancelPointer() {
    // Outside an event Qt does not say who holds a touch, so everyone who might is asked to let go.
    for (QQuickItem* item : pointerDown_ ? Scene::FindAll<QQuickItem>(this) : QList<QQuickItem*>()) {
        if (item->isVisible() && item->acceptedMouseButtons() != Qt::NoButton)
            item->ungrabMouse();
    }
    pointerDown_ = false;
    keysDown_ = 0;
}

// A parent that watches its children's touches, such as the village's map, which pans from under its buildings, hears
// of a press on a child but not of its end when the child goes from under the finger, and would then take no press of
// its own again. Before a new touch no finger is down, so whatever such a parent still holds is over.
void Stage::EndStalePresses() {
    EndStalePressesBelow(this);
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        const auto* pointerEvent = static_cast<QPointerEvent*>(event);
        pointer_ = pointerEvent->points().first().scenePosition();
        const bool begins = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
        if (begins && !pointerDown_)
            EndStalePresses();
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::TouchUpdate)
            pointerDown_ = begins;
        break;
    }
    case QEvent::TouchCancel:
        pointerDown_ = false;
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            keysDown_ = std::max(0, keysDown_ + (event->type() == QEvent::KeyPress ? 1 : -1));
        break;
    case QEvent::FocusOut:
        keysDown_ = 0;
        break;
    default:
        break;
    }
    return false;
}

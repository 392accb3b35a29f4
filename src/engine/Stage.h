#pragma once

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

// The screen of one launch, 1080 units wide whatever the window. From the bottom up it holds the current scene, the
// popups, and the objects that outlive a change of scene. It also watches the finger.
class Stage : public QQuickItem {
    Q_OBJECT

public:
    static constexpr double kWidth = 1080;
    static constexpr double kMinHeight = 1920;
    static constexpr double kMaxHeight = 2520;
    // Where the progress of a background load stays until its scene may take over.
    static constexpr float kLoaded = 0.9F;

    Stage(QQuickWindow& window, QQmlEngine& qml);
    ~Stage() override;

    static QUrl TemplateUrl(const QString& name);
    QQmlComponent* Template(const QString& name);

    QQuickItem* CurrentScene() const { return scene_; }
    QQuickItem* PopupLayer() const { return popupLayer_; }
    QQuickItem* LastingLayer() const { return lastingLayer_; }

    void ShowEmptyScene();
    void ShowScene(const QString& name);
    void LoadSceneInBackground(const QString& name);
    float LoadProgress() const;
    // The loaded scene replaces the current one at the start of the next frame.
    void AllowSceneActivation() { activationAllowed_ = true; }
    void ActivateLoadedScene();

    // The finger, in window coordinates; where it last was once lifted.
    QPointF PointerPosition() const { return pointer_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool IsKeyDown() const { return keysDown_ > 0; }
    // Takes the finger away from whatever holds it, as when the game goes to the background.
    void CancelPointer();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void EndStalePresses();
    void FitWindow();

    QQmlEngine& qml_;
    QQuickItem* sceneLayer_;
    QQuickItem* popupLayer_;
    QQuickItem* lastingLayer_;
    QPointer<QQuickItem> scene_;
    QHash<QString, QQmlComponent*> templates_;
    QString loadingScene_;
    bool activationAllowed_ = false;
    QPointF pointer_;
    bool pointerDown_ = false;
    int keysDown_ = 0;
};

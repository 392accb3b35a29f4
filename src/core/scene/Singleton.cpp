/*
 * Writes prefixed log lines and keeps components on the stage's lasting layer.
 */
#include "core/scene/Singleton.h"

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Run.h"
#include "engine/Stage.h"

void BaseScenepart::prtDbgLog(const QString& str) {
    Log::Info("brdl::{0}", str);
}

void BaseScenepart::prtDbgLogError(const QString& str) {
    Log::Error("brdl::error::{0}", str);
}

void BaseScenepart::GiveObject(BaseScenepart* component) {
    auto* object = new QQuickItem(Run::Current().GetStage().LastingLayer());
    object->setObjectName(component->metaObject()->className());
    component->setParent(object);
    Lifecycle::Instance()->Enlist(component);
    // Waking runs Awake, which sets the pointer that Singleton's Instance returns right
    // afterwards.
    Lifecycle::Instance()->WakeNew();
}

void BaseScenepart::SurviveSceneChanges() {
    QQuickItem* lasting = Run::Current().GetStage().LastingLayer();
    // The QObject parent decides when the object is destroyed and the parent item where it is
    // drawn, so both have to move.
    Object()->setParent(lasting);
    Object()->setParentItem(lasting);
}

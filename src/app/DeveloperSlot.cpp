/*
 * In a development build, creates the DeveloperButton template when its object starts.
 */
#include "app/DeveloperSlot.h"

#include "core/remote/SkyconfInitializer.h"
#include "engine/Scene.h"

void DeveloperSlot::Start() {
    if (SkyconfInitializer::Instance()->isDevBuild)
        Scene::Instantiate("DeveloperButton", Object());
}

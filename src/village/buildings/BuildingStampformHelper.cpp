/*
 * Spreads a list of levels over the scene items below this one. Panels are matched to levels by
 * position, the building view gets the name of the site that the levels belong to, and icon
 * setters without a level fall back to the first. Each step writes straight into the items, so
 * SetProperties can be run again after the list changes.
 */
#include "village/buildings/BuildingStampformHelper.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "ui/Picture.h"
#include "village/VillageLayout.h"
#include "village/buildings/BuildingBehaviour.h"
#include "village/buildings/BuildingIconSetter.h"
#include "village/construction/BuildingController.h"

namespace {

// Follows the path one object name at a time. A name that is not found turns root null and keeps
// it null, and the cast below then yields null as well, so a panel without that picture is passed
// over.
void ChangeSprite(QQuickItem* root, const QString& path, const Sprite& sprite) {
    for (const QString& name : path.split('/'))
        root = root ? Scene::Find(root, name) : nullptr;
    auto* picture = qobject_cast<Picture*>(root);
    if (!picture || sprite.isEmpty())
        return;
    picture->SetSprite(sprite);
    Log::Info("Changed sprite for {0} to {1}", path, sprite);
}

} // namespace

void BuildingStampformHelper::SetProperties() {
    const QList<BuildingController*> controllers = Scene::FindAll<BuildingController>(Object());
    auto* buildingBehaviour = Scene::FindFirst<BuildingBehaviour>(Object());

    for (qsizetype index = 0; index < buildings.size(); ++index) {
        const auto* level = Assets::Load<BuildingInfo>(buildings[index]);
        // Every level writes to the same title icon, so the last one with a sprite wins.
        ChangeSprite(Object(), "Title/Icon", level->completeBuildingSprite);
        // Past the end of the list value() gives null, so there may be more levels than panels.
        if (BuildingController* controller = controllers.value(index)) {
            QQuickItem* panel = controller->Object();
            controller->SetLevelPath(level->path);
            Log::Info("Set {0} buildingInfo to {1}", panel->objectName(), level->name);
            ChangeSprite(panel, "Content/Progress Icon", level->completeBuildingSprite);
            ChangeSprite(panel, "Content/Progress Icon Background", level->halfBuiltSprite);
        }
        const QString site = VillageLayout::Get().SiteOf(level)->name;
        if (buildingBehaviour && buildingBehaviour->property("building") != site) {
            buildingBehaviour->setProperty("building", site);
            Log::Info("Set {0} info #{1} to {2}", buildingBehaviour->Object()->objectName(), index, level->name);
        }
    }

    for (BuildingIconSetter* setter : Scene::FindAll<BuildingIconSetter>(Object())) {
        if (setter->level.isEmpty())
            setter->level = buildings.value(0);
        // Assigning the level does not redraw the picture, so this has to follow it.
        setter->SetIcon();
    }
}

/*
 * Binds monsters and their drops to the keys of a Record, and serves the monsters from the
 * MonstersCollection asset. Find and the declared "monster" table both go through Presets, so they
 * work from the same list.
 */
#include "field/monsters/MonsterPreset.h"

#include "engine/SavedDocument.h"
#include "items/model/ItemSO.h"

void MonsterDrop::Members(Record& record) {
    // The item is a pointer to an object of its own, so it goes through Saved::Id and not field by
    // field.
    record("item", item, Saved::Id("item file"));
    record("count", count);
    record("probability", probability);
    record("isInactive", isInactive);
}

void MonsterPreset::Members(Record& record) {
    record("Id", Id);
    record("Icon", Icon);
    record("HitIcon", HitIcon);
    record("NameLocalizationKey", NameLocalizationKey);
    record("Hp", Hp);
    record("Exp", Exp);
    record("StartLvl", StartLvl);
    record("RewardFixed", RewardFixed);
    record("RewardSeconds", RewardSeconds);
    record("hitAudioClips", hitAudioClips);
    record("dieAudioClip", dieAudioClip);
    record("critAudioClip", critAudioClip);
    record("spawnAudioClip", spawnAudioClip);
    record("IsHidden", IsHidden);
    record("ShotBlocked", ShotBlocked);
    record("CritBlocked", CritBlocked);
    record("Drop", Drop);
}

namespace {

// Initialising this constant is what makes the declaration; its value is not read. The ids keep
// the collection's order.
const bool kListed = SavedTables::Declare("monster", [] {
    QStringList ids;
    for (const MonsterPreset& preset : MonstersCollection::Presets())
        ids.append(preset.Id);
    return ids;
});

} // namespace

const QList<MonsterPreset>& MonstersCollection::Presets() {
    return Assets::Load<MonstersCollection>("MonstersCollection")->objects;
}

const MonsterPreset* MonstersCollection::Find(const QString& id) {
    // Ids are compared exactly, and the first of two equal ones wins. The result points into the
    // collection's own list, so the caller must not delete it.
    for (const MonsterPreset& preset : Presets()) {
        if (preset.Id == id)
            return &preset;
    }
    return nullptr;
}

void MonstersCollection::Members(Record& record) {
    record("objects", objects);
}

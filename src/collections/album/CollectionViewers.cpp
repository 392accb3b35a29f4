/*
 * Turns the presets of the block ladder and of the album's controller into cells, one override for
 * each tab, and hands them to the base viewer by way of AddSection. Blocks and monsters form one
 * section without a heading, items get one for each category, and stickers are split into story
 * and block cards. The text ids given here follow the ones that CollectionsController loads its
 * lists with, so the two must change together.
 */
#include "collections/album/CollectionViewers.h"

#include "collections/album/CollectionItem.h"
#include "collections/album/CollectionItemList.h"
#include "collections/album/CollectionsController.h"
#include "engine/Format.h"
#include "field/ladder/MergeController.h"
#include "field/monsters/MonsterPreset.h"
#include "quests/story/StoryQuest.h"

void BlocksCollectionViewer::Populate() {
    QList<CollectionItem*> cells;
    for (int level = 0; const MergePreset& block : MergeController::Instance()->GetPresets()) {
        // LevelIds makes the stored ids with the same ToText of the level, and both count from 0.
        cells.append(new CollectionItem(*this, level, ToText(level), block.Icon, block.Item->localizationKey));
        ++level;
    }
    AddSection({}, cells);
}

void MonstersCollectionViewer::Populate() {
    QList<CollectionItem*> cells;
    for (int id = 0; const MonsterPreset* monster : CollectionsController::Instance()->MonstersPresets())
        cells.append(new CollectionItem(*this, id++, monster->Id, monster->Icon, monster->NameLocalizationKey));
    AddSection({}, cells);
}

void ItemsCollectionViewer::Populate() {
    // The number is declared in the outer loop, so it runs on across categories: after a first
    // list of 3 items, the second one starts at 3.
    for (int id = 0; const CollectionItemList* list : CollectionsController::Instance()->ItemsPresets()) {
        QList<CollectionItem*> cells;
        for (const ItemSO* item : list->items)
            cells.append(new ItemCollectionItem(*this, id++, *item, list->category));
        AddSection("Window.Collection." + EnumName(list->category), cells);
    }
}

void StickersCollectionViewer::Populate() {
    QList<CollectionItem*> story;
    for (int id = 0; const StoryQuest* quest : CollectionsController::Instance()->StickersPresets())
        story.append(new StickerCollectionItem(*this, id++, quest->Id, quest->Card, StickerCategory::Story));
    AddSection("Window.Collection.Story", story);

    QList<CollectionItem*> blocks;
    // Both ends count, so levels 5 to 89 give 85 cells. Here the level itself is the number, not a
    // count from 0.
    for (int level = CollectionsController::START_BLOCK_CARD_LVL; level <= CollectionsController::END_BLOCK_CARD_LVL;
         ++level) {
        const Sprite& card = MergeController::Instance()->GetPresset(level)->Card;
        blocks.append(new StickerCollectionItem(*this, level, ToText(level), card, StickerCategory::Block));
    }
    AddSection("Window.Collection.Blocks", blocks);
}

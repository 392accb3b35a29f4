/*
 * Checks the album's item pages, its gifts and the skin list as they are written in the data. The
 * first test gathers the items of four pages into one list and then goes through the gifts; the
 * second walks the skins in file order, so a skin's place in the list matters.
 */
#include "ContentTest.h"
#include "collections/album/CollectionItemList.h"
#include "collections/album/CollectionReward.h"
#include "collections/skins/SkinPreset.h"
#include "core/progress/UserProgress.h"

// What the album and the skins take for granted.

namespace {

using AlbumData = ContentTest;

TEST_F(AlbumData, EveryEntryCanBeDiscoveredAndEveryGiftPaid) {
    QList<const ItemSO*> listed;
    for (const char* page : {"Ingredients", "Melting", "Crafting", "Brewing"}) {
        for (const ItemSO* item : Assets::Load<CollectionItemList>(QString("Collections/") + page)->items) {
            ASSERT_NE(item, nullptr) << page;
            // Blocks, and what a new player counts as having seen, are never announced.
            EXPECT_FALSE(item->IsBlock() || UserProgress::Current()->IsItemSeen(item->name)) << item->name;
            // The list spans the pages, so an item repeated on another page fails just like one
            // repeated on its own.
            EXPECT_FALSE(listed.contains(item)) << item->name;
            listed.append(item);
        }
    }

    const QList<CollectionReward>& gifts = Objects<CollectionRewardsList>("Collections/Rewards");
    EXPECT_FALSE(gifts.isEmpty());
    for (const CollectionReward& gift : gifts) {
        EXPECT_TRUE(gift.type != RewardType::Fix && gift.type != RewardType::Arrow);
        // Read "not A, or B" as "if A, then B": a gift of another type may leave its item empty.
        EXPECT_TRUE(gift.type != RewardType::Item || gift.item);
        EXPECT_TRUE(gift.type != RewardType::Block || (gift.item && gift.item->IsBlock()));
    }
}

TEST_F(AlbumData, EverySkinButTheFirstCanBeWon) {
    const std::vector<SkinPreset>& skins = Objects<SkinsCollection>("Skins/SkinsCollection");
    const auto inChests = std::ranges::count(skins, SkinType::Chest, &SkinPreset::Type);
    int position = 0;
    for (const SkinPreset& skin : skins) {
        SCOPED_TRACE(skin.TitleLocalizationKey);
        // Ids must equal positions, so 0, 1, 2 passes and 0, 2, 3 fails from the second skin on.
        EXPECT_EQ(skin.Id, position++);
        EXPECT_EQ(skin.Type == SkinType::Common, skin.Id == 0);
        // With three chest skins, each of them needs at least three chances.
        EXPECT_TRUE(skin.Type != SkinType::Chest || skin.Chances.size() >= inChests);
        EXPECT_TRUE(skin.Type != SkinType::Rewarded || skin.AnimationParts.size() == 4);
    }
    EXPECT_GE(VillageLayout::Get().skinSpawnPoints.size(), 2);
}

} // namespace

#pragma once

#include "drive/bot/Hands.h"
#include "drive/bot/Plan.h"

// The bot's errands. Each starts in the quarry with no window open, looks whether it has anything to do, and says
// whether it did it. It may leave its window open.
namespace Chores {

// FieldChores.cpp
bool OpenBox(Hands& hands);
bool Merge(Hands& hands);
bool MakeRoom(Hands& hands);
bool HitMonster(Hands& hands);
bool Mine(Hands& hands);
bool StashWantedBlock(Hands& hands, const Plan& plan);
bool OpenFreeChest(Hands& hands, const Plan& plan);

// ShopChores.cpp
bool BuyWantedBlocks(Hands& hands, const Plan& plan);
bool BuyBestBlocks(Hands& hands, const Plan& plan);
bool TakeShopGift(Hands& hands, const Plan& plan);
bool StartBoost(Hands& hands, const Plan& plan);

// ChestChores.cpp
bool Equip(Hands& hands, const Plan& plan);
bool DrinkPotion(Hands& hands, const Plan& plan);
bool WithdrawBlock(Hands& hands, const Plan& plan);
bool SellJunk(Hands& hands, const Plan& plan);

// StationChores.cpp
bool Craft(Hands& hands, const Plan& plan);
bool Melt(Hands& hands, const Plan& plan);
bool Brew(Hands& hands, const Plan& plan);
bool Enchant(Hands& hands, const Plan& plan);
bool BlastMine(Hands& hands, const Plan& plan);

// QuestChores.cpp
bool ClaimTasks(Hands& hands, const Plan& plan);
bool HandInStory(Hands& hands, const Plan& plan);
bool TendContracts(Hands& hands, const Plan& plan);
bool CollectAlbumGifts(Hands& hands, const Plan& plan);

// VillageChores.cpp
bool Build(Hands& hands, const Plan& plan);
bool HarvestAndTrade(Hands& hands, const Plan& plan);

} // namespace Chores

/*
 * Keeps the event names for SkyconfInitializer::LogEvent() in one place, so that senders share one
 * spelling. What is sent is the string, not the identifier: a constant can be renamed along with
 * its uses, but a changed string arrives as a different event. The members are compile-time
 * constants, so no instance is needed.
 */
#pragma once

// The event names of the second analytics service.
struct SkyconfEventKeys {
    static constexpr auto BoosterPopup = "Booster_Popup";
    static constexpr auto ItemCraft = "Item_Craft";
    static constexpr auto IngotSmelt = "Ingot_Smelt";
    static constexpr auto PotionBrew = "Potion_Brew";
    static constexpr auto EnchantingCreate = "Enchanting_Create";
    static constexpr auto AlchemyChest = "Alchemy_Chest";
    static constexpr auto ArcheryChest = "Archery_Chest";
    // Has no underscore, unlike the two chests above, so the string cannot be guessed from the
    // pattern.
    static constexpr auto CraftChest = "CraftsmanChest";
    // The string shares only "Chest" with the identifier; look for "Chest_Offer" in the reports.
    static constexpr auto RewardedChest = "Chest_Offer";
    static constexpr auto DragonChest = "Dragon_Chest_Interact";
    static constexpr auto BuildingBlocksOffer = "Building_Blocks_Offer";
    static constexpr auto Offer = "Offer";
    // A separate event from the "Super_Sale" below, in spite of the similar name.
    static constexpr auto SupersaleOffer = "Super_Sale_Offer";
    static constexpr auto SuperSale = "Super_Sale";
    static constexpr auto PremiumStructures = "Premium_Structures";
    static constexpr auto CltblVillageOrderActivation = "CltblVillageOrder_Activation";
    static constexpr auto SkinsSet = "Skins_Set";
    static constexpr auto SkinsGet = "Skins_Get";
    static constexpr auto BuildStructure = "Build_Structure";
    static constexpr auto BoosterUse = "Booster_Use";
    static constexpr auto PotionUse = "Potion_Use";
    static constexpr auto TaskX2Popup = "TaskX2_Popup";
    static constexpr auto PremiumBuy = "Premium_Buy";
    static constexpr auto OpenZone = "Open_Zone";
    // Sent by the AdwellController for both kinds of advertisement, which its "Type" parameter
    // tells apart.
    static constexpr auto AdsShown = "Ads_Shown";
    static constexpr auto BlockBuy = "Block_Buy";
    static constexpr auto TaskReward = "Task_Reward";
    static constexpr auto TaskDone = "Task_Done";
    static constexpr auto TaskGet = "Task_Get";
    static constexpr auto GameReturnPopup = "Game_Return_Popup";
    static constexpr auto LevelStart = "Level_Start";
    static constexpr auto NewBlock = "New_Block";
    static constexpr auto IDFAPermission = "IDFAPermission";
    static constexpr auto ConsentShown = "Consent_Shown";
    static constexpr auto AddEnergy = "Add_Energy";
};

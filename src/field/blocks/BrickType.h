#pragma once

// What stands on a cell: a block in one of its boxes, or an event chest. Saves hold these numbers.
enum class BrickType { Default, Random, Rewarded, Mystery, DragonSlayer, Store, Skin, DamagedWeapon, RewardedAds };

// An event chest never opens into a block; pressing it shows its popup.
constexpr bool IsEventChest(BrickType type) {
    return type == BrickType::Mystery || type == BrickType::DragonSlayer || type == BrickType::Skin ||
           type == BrickType::DamagedWeapon || type == BrickType::RewardedAds;
}

// Whether a saved number names a kind.
constexpr bool IsBrickType(int number) {
    return number >= int(BrickType::Default) && number <= int(BrickType::RewardedAds);
}

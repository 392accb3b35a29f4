#pragma once

// The enumerations of the task and story quests. Their numbers are saved, so the order never changes.

enum class QuestType {
    Create,
    Achieve,
    Bake,
    TypeCount,
    DefeatCount,
    Plot,
    Contract,
    Goods,
    Bricks,
    Sword,
    Mine,
    MineClose,
    Bring,
    Equip,
};

// The sub-kind of the bow and village deeds.
enum class QuestTypeMineClose { Non, Village, OneShot, BowKill };

enum class QuestState { Hidden, Inactive, Active, Finished, StateCount };

enum class QuestPanel { Achievment, Craft, Monsters, Village, Story };

enum class RewardType { Income, Fix, Emerald, Arrow, Experience, Item, Block };

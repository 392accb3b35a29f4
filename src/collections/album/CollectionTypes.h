#pragma once

#include <array>

// The enumerations of the album. Their numbers are saved, so the order never changes.

enum class CollectionsType { Blocks, Monsters, Items, Stickers };

inline constexpr std::array kCollectionsTypes{CollectionsType::Blocks, CollectionsType::Monsters,
                                              CollectionsType::Items, CollectionsType::Stickers};

// Not found yet; found, with its gift waiting; gift taken.
enum class CollectionStatus { Unavailable, Uncollected, Collected };

enum class ItemCategory { Ingredients, Melting, Crafting, Brewing };

enum class StickerCategory { Story, Block };

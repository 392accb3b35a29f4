#pragma once

#include "engine/Assets.h"
#include "items/model/ItemBonus.h"

// How a skin is won: from the village's visitor, from the skin chest, or not at all.
enum class SkinType { Rewarded, Chest, Common };

// Worn; owned; not owned. The picker lists skins in this order.
enum class SkinStatus { Active, Available, Unavailable };

// A look for the player's figure, with at most one bonus.
struct SkinPreset {
    void Members(Record& record);

    bool IsOwned() const { return Status != SkinStatus::Unavailable; }
    // Translated.
    QString Title() const;
    QString Description() const;

    int Id = 0;
    SkinType Type = SkinType::Common;
    // Kept current by `SkinsProgress`.
    SkinStatus Status = SkinStatus::Unavailable;
    QString TitleLocalizationKey;
    QString DescriptionLocalizationKey;
    Sprite AvailableIcon;
    Sprite UnavailableIcon;
    Sprite Skin;
    Sprite ChestPreview;
    Sprite ChestPreviewOpened;
    std::optional<ItemBonus> bonus;
    // The percentage that the chest shows for it, by the number of chest skins owned.
    QList<int> Chances;
    // Body, head, left and right of the village's visitor.
    QList<Sprite> AnimationParts;
};

struct SkinsCollection : Asset {
    void Members(Record& record) override;

    std::vector<SkinPreset> objects;
};

#pragma once

#include "engine/Assets.h"
#include "field/ladder/MergePreset.h"
#include "field/monsters/MonsterPreset.h"
#include "items/model/ItemSO.h"
#include "quests/contracts/ContractPreset.h"
#include "quests/tasks/Quest.h"
#include "store/catalogue/PremiumStorePreset.h"
#include "support/GameTest.h"
#include "village/VillageLayout.h"

// Reads data/ through the game's own loaders, which warn of every unknown member and every reference to a missing
// asset. No scene is running, so the records are as they were written.
class ContentTest : public GameTest {
protected:
    void SetUp() override { player.StartBare(); }

    template <class T> static auto& Objects(const QString& path) { return Assets::Load<T>(path)->objects; }
    static ItemSO* Named(const QString& item) { return Assets::Load<ItemSO>("Items/" + item); }
    static QList<ItemSO*> Items() { return Assets::LoadAll<ItemSO>("Items"); }
    static const std::vector<MergePreset>& Ladder() { return Objects<MergeCollection>("BlocksCollection"); }
    static const std::vector<Quest>& Quests() { return Objects<QuestCollection>("QuestCollection"); }
    static const std::vector<PremiumStorePreset>& Products() {
        return Objects<PremiumStoreCollection>("NewPremiumStoreCollection");
    }
    static const QList<ContractPreset>& Contracts(const QString& slot) {
        return Objects<ContractsCollection>("Contracts/" + slot + "ContractsCollection");
    }

    // The record whose member has this value, or none.
    template <class List, class Member> static auto* Find(const List& list, Member member, const QString& value) {
        const auto found = std::ranges::find(list, value, member);
        return found == list.end() ? nullptr : &*found;
    }
    static const Quest* FindQuest(const QString& id) { return Find(Quests(), &Quest::Id, id); }
    static const PremiumStorePreset* Product(const QString& id) {
        return Find(Products(), &PremiumStorePreset::id, id);
    }

    static float Bonus(const ItemSO& item, ItemBonus::BonusType type) {
        float sum = 0;
        for (const ItemBonus& bonus : item.bonuses)
            sum += bonus.type == type ? bonus.value : 0;
        return sum;
    }
};

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}

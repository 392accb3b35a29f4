#pragma once

#include <QObject>
#include <QStringList>

class AudioSource;
class PlaySfx;

// The one-shot sounds that the features of the main screen share.
class FieldSounds : public QObject {
public:
    // A yes or a no sounds this many seconds after the touch, clear of its click.
    static constexpr double kAnswerDelay = 0.2;

    PlaySfx* const defaultBrickOpenSfx = Add({"brick_open"});
    PlaySfx* const randomBrickOpenSfx = Add({"random_brick_open"});
    PlaySfx* const mineExplosionSfx = Add({"mine_explosion"});
    PlaySfx* const storePurchaseSfx = Add({"store_purchase"});
    PlaySfx* const menuClickSfx = Add({"menu_click"});
    PlaySfx* const clickSfx = Add({"click"});
    PlaySfx* const landingSfx = Add({"land"});
    PlaySfx* const mergingSfx = Add({"merge"});
    PlaySfx* const monsterHitSfx = Add({"monster_hit"});
    PlaySfx* const monsterDieSfx = Add({"monster_die"});
    PlaySfx* const monsterCritSfx = Add({"monster_crit"});
    PlaySfx* const monsterSpawnSfx = Add({"monster_spawn"});
    PlaySfx* const levelUpSfx = Add({"level_up"});
    PlaySfx* const itemMoveSfx = Add({"item_move"});
    PlaySfx* const startFurnanceSfx = Add({"furnace_start"});
    PlaySfx* const armorCraftedSfx = Add({"armor_crafted"});
    PlaySfx* const weaponCraftedSfx = Add({"weapon_crafted"});
    PlaySfx* const pickaxeCraftedSfx = Add({"pickaxe_crafted"});
    PlaySfx* const chestAcceptSfx = Add({"chest_accept"});
    PlaySfx* const chestDeclineSfx = Add({"chest_decline"});
    PlaySfx* const purchaseDeclineSfx = Add({"purchase_decline"});
    PlaySfx* const giftGotSfx = Add({"gift_got"});
    PlaySfx* const tapSfx = Add({"tap"});
    PlaySfx* const potionSipSfx = Add({"potion_sip"});

    // The sound of being turned down, a moment after the touch.
    void PlayRefusal() const;

private:
    PlaySfx* Add(const QStringList& clips);
};

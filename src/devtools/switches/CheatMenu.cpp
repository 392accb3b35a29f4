/*
 * Connects the panel's controls to the settings that other features read. A handler writes the
 * setting at its owner, and then ShowSettings reads all the shown values back from their owners
 * and publishes them. The panel's own fields are therefore only copies, and writing to one of them
 * changes no feature. Adding experience is the exception, as it has no value to show.
 */
#include "devtools/switches/CheatMenu.h"

#include "core/remote/DeveloperSwitches.h"
#include "core/remote/FeaturesState.h"
#include "core/widgets/FPSCounter.h"
#include "engine/Format.h"
#include "engine/Popup.h"
#include "engine/Preferences.h"
#include "field/GameController.h"
#include "field/monsters/MonstersController.h"
#include "field/stats/PlayerExperience.h"
#include "items/enchanting/EnchantingMenu.h"

void CheatMenu::Start() {
    ShowSettings();
    // The fields are filled before the popup opens. An object that is not a popup, or one already
    // open, is left as it is.
    if (auto* cheatMenuPopup = qobject_cast<Popup*>(Object()); cheatMenuPopup && !cheatMenuPopup->IsOpen())
        cheatMenuPopup->Show();
}

void CheatMenu::ShowSettings() {
    Publish(buildOneClickToggle, *DeveloperSwitches::buildOneClick);
    Publish(premiumVillageToggle, *DeveloperSwitches::enablePremiumIslands);
    Publish(skipSaleToggle, *DeveloperSwitches::skipSale);
    Publish(showFPSToggle, *showFPS);
    Publish(mysteryChestToggle_, GameController::Instance()->spawnOnlyMystreryChests);
    Publish(monsterProbability_, MonstersController::Instance()->MonsterSpawnChance());
    Publish(enchantingCost_, EnchantingMenu::Instance()->levelCost);
}

void CheatMenu::BuildOneClickValueChange(bool on) {
    DeveloperSwitches::buildOneClick = on;
    // This switch and the premium islands one are also written to the preferences; the other
    // handlers here change only the value in memory.
    Preferences::Current().SetString(DeveloperSwitches::kBuildOneClickKey, ToText(on));
    ShowSettings();
}

void CheatMenu::EnablePremiumIslands(bool on) {
    DeveloperSwitches::enablePremiumIslands = on;
    Preferences::Current().SetString(DeveloperSwitches::kEnablePremiumIslandsKey, ToText(on));
    // The seen mark is cleared only on switching off; switching on leaves it alone.
    if (!on)
        FeaturesState::Instance()->SetPremiumIslandsSeen(false);
    ShowSettings();
}

void CheatMenu::SkipSaleValueChange(bool on) {
    DeveloperSwitches::skipSale = on;
    ShowSettings();
}

void CheatMenu::ShowFPSValueChange(bool on) {
    showFPS = on;
    // There may be no counter at this moment. The choice is kept in `showFPS` all the same, so the
    // toggle still shows it.
    if (FPSCounter* counter = FPSCounter::Instance())
        counter->ShowFPS(on);
    ShowSettings();
}

void CheatMenu::MysteryChestValueChanged(bool on) {
    GameController::Instance()->spawnOnlyMystreryChests = on;
    ShowSettings();
}

void CheatMenu::MonsterProbabilityValueChanged(const QString& text) {
    bool isNumber = false;
    // The chance is a fraction: "0.25" is taken, while "25" is refused. Both ends count, so 0 and
    // 1 are valid.
    if (const float chance = text.toFloat(&isNumber); isNumber && chance >= 0 && chance <= 1)
        MonstersController::Instance()->spawnChance = chance;
    ShowSettings();
}

void CheatMenu::EnchantingCostValueChanged(const QString& text) {
    bool isNumber = false;
    if (const int levels = text.toInt(&isNumber); isNumber && levels >= 0)
        EnchantingMenu::Instance()->levelCost = levels;
    // This also runs after a refused text, to publish the cost that is still in force.
    ShowSettings();
}

void CheatMenu::AddExperienceValueChanged(const QString& text) {
    // A text that is not a number converts to 0, so the one comparison refuses it together with
    // zero and negative amounts.
    if (const int amount = text.toInt(); amount > 0)
        GameController::Instance()->Experience().AddExperience(amount, false);
}

import QtQuick
import Delvewick.Ui
import Delvewick.Devtools

PopupFrame {
    id: popup

    title: "Switches"
    spacing: Style.gapSmall

    CheatMenu { id: menu }

    Toggle {
        objectName: "BuildOneClickToggle"
        width: popup.contentWidth
        text: "Build collectibles at a touch"
        checked: menu.buildOneClickToggle
        onClicked: menu.BuildOneClickValueChange(!checked)
    }
    Toggle {
        objectName: "PremiumVillageToggle"
        width: popup.contentWidth
        text: "Premium islands"
        checked: menu.premiumVillageToggle
        onClicked: menu.EnablePremiumIslands(!checked)
    }
    Toggle {
        objectName: "SkipSaleToggle"
        width: popup.contentWidth
        text: "Sale button skips the sale"
        checked: menu.skipSaleToggle
        onClicked: menu.SkipSaleValueChange(!checked)
    }
    Toggle {
        objectName: "ShowFPSToggle"
        width: popup.contentWidth
        text: "Frame rate"
        checked: menu.showFPSToggle
        onClicked: menu.ShowFPSValueChange(!checked)
    }
    Toggle {
        objectName: "MysteryChestToggle"
        width: popup.contentWidth
        text: "Mine mystery chests"
        checked: menu.mysteryChestToggle
        onClicked: menu.MysteryChestValueChanged(!checked)
    }
    ToolCard {
        id: monsters

        width: popup.contentWidth
        title: "Monster chance, %"

        NumberInput {
            objectName: "MonsterProbability"
            width: monsters.whole
            to: 100
            step: 5
            value: Math.round(menu.monsterProbability * 100)
            onEdited: percent => menu.MonsterProbabilityValueChanged(String(percent / 100))
        }
    }
    ToolCard {
        id: enchanting

        width: popup.contentWidth
        title: "Enchanting cost, levels"

        NumberInput {
            objectName: "EnchantingCost"
            width: enchanting.whole
            to: 999
            value: menu.enchantingCost
            onEdited: menu.EnchantingCostValueChanged(text)
        }
    }
    ToolCard {
        id: experience

        width: popup.contentWidth
        title: "Experience"

        NumberInput {
            id: amount

            objectName: "Experience"
            width: experience.half
            to: 999999999
            step: 100
            value: 100
        }
        ToolButton { objectName: "AddExperience"; text: "Add"; onClicked: menu.AddExperienceValueChanged(amount.text) }
    }
}

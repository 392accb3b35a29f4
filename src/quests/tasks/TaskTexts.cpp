/*
 * Builds a row's header, description and condition from translation keys, falling back to the
 * quest's plain text when a key is empty. Patterns receive their pieces as numbered placeholders,
 * with highlights and sprites already wrapped in rich-text tags. Hidden quests show neither
 * description nor condition.
 */
#include "quests/tasks/TaskTexts.h"

#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "quests/tasks/Quest.h"

namespace {

QString Highlighted(const QString& text) {
    return Format(R"(<color=white><font="Brondel SDF" material="Brondel Atlas Material - Outline">{0}</font></color>)",
                  text);
}

QString MonsterPicture(const QString& name) {
    return Format(R"( <sprite="mobs-atlas" name="{0}">  )", name);
}

QString LevelPicture(const QString& name) {
    return Format(R"( <sprite="LevelsAsset" name="{0}">  )", name);
}

} // namespace

QString TaskTexts::Header(const Quest& quest) {
    if (quest.NameKey.isEmpty())
        return quest.Name;
    const QString name = Translated(quest.NameKey);
    return quest.Type == QuestType::DefeatCount ? Format(name, MonsterPicture(quest.AddCondition)) : name;
}

QString TaskTexts::Description(const Quest& quest) {
    if (quest.IsHidden())
        return {};
    if (quest.DescriptionKey.isEmpty())
        return quest.Description;
    const QString description = Translated(quest.DescriptionKey);
    return quest.AddDescription.isEmpty() ? description : Format(description, Highlighted(quest.AddDescription));
}

QString TaskTexts::Condition(const Quest& quest) {
    if (quest.IsHidden())
        return {};
    if (quest.ConditionKey.isEmpty())
        return quest.Condition;

    const QString pattern = Translated(quest.ConditionKey);
    const QString& piece = quest.AddCondition;
    const QString& secondPiece = quest.AddCondition2;
    // Without a piece to insert, a level quest fills the pattern with its own translated name.
    if (piece.isEmpty())
        return quest.IsLevelQuest() ? Format(pattern, Highlighted(Translated(quest.NameKey))) : pattern;
    if (quest.Type == QuestType::DefeatCount) {
        // The placeholders shift: a lone picture is {0}, but with a second piece the highlighted
        // text is {0} and the picture {1}.
        return secondPiece.isEmpty() ? Format(pattern, MonsterPicture(piece))
                                     : Format(pattern, Highlighted(secondPiece), MonsterPicture(piece));
    }
    if (quest.questPanel == QuestPanel::Village && !secondPiece.isEmpty())
        return Format(pattern, Highlighted(Translated(quest.NameKey))) + LevelPicture(secondPiece);
    // Achievement pieces are inserted as they stand, while the others are treated as translation
    // keys.
    return Format(pattern, Highlighted(quest.questPanel == QuestPanel::Achievment ? piece : Translated(piece)));
}

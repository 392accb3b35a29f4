/*
 * Writes translated terms into labels, filling their placeholders from bound variables where a
 * component has them.
 */
#include "core/text/TranslatedLabels.h"

#include "core/text/TextUtils.h"
#include "engine/Format.h"
#include "village/VillageProgress.h"

void AssignText::OnLocalizationChanged() {
    text->SetText(Translated(term));
}

void SetGlyphtextRTL::Apply() {
    targetTextLabel->SetText(FormatList(Translated(term), Values()));
}

QStringList SetGlyphtextWithVarbox::Values() const {
    QStringList values;
    for (const QVariant& variable : varboxVariables)
        values.append(variable.toString());
    // Only the first value takes the bonus: 10 with a bonus of 5 fills {0} with 15. The list must
    // not be empty, since first() needs an element.
    if (fieldType == FieldType::Goods && !values.isEmpty())
        values.first() = ToText(varboxVariables.first().toInt() + VillageProgress::Instance()->additionalGoodsBonus);
    return values;
}

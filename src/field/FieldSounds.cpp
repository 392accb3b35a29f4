/*
 * Creates the sounds as the header's members are initialized, and owns them as their parent.
 */
#include "field/FieldSounds.h"

#include "core/settings/PlaySfx.h"

void FieldSounds::PlayRefusal() const {
    purchaseDeclineSfx->PlayDelayed(kAnswerDelay);
}

PlaySfx* FieldSounds::Add(const QStringList& clips) {
    auto* sfx = new PlaySfx;
    sfx->setParent(this);
    sfx->clips = clips;
    return sfx;
}

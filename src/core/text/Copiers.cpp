/*
 * Copies one text or picture into other labels or images, skipping null entries in the lists.
 */
#include "core/text/Copiers.h"

#include "engine/Log.h"

void CopyText::Init() {
    destText->SetText(sourceText->Text());
    Log::Info("Init activated: {0}", destText->Text());
}

void SetTextToCollection::SetTextForAllFields() {
    // The text read is kept in `sourceString`, so once it is not empty, later calls no longer
    // follow the source label.
    if (sourceString.isEmpty() && sourceTextField)
        sourceString = sourceTextField->Text();
    for (Lettering* field : textFields) {
        if (field)
            field->SetText(sourceString);
    }
}

void SetSpriteToCollection::SetSpriteForAllImages() {
    if (sprite.isEmpty() && sourceImage)
        sprite = sourceImage->Sprite();
    for (Picture* image : images) {
        if (image)
            image->SetSprite(sprite);
    }
}

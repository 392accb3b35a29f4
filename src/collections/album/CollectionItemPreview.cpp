/*
 * Publishes the picture, the translated name and the size flag before showing the panel, and on a
 * tap fades and hides it. Only monsters use the small icon.
 */
#include "collections/album/CollectionItemPreview.h"

#include "core/widgets/ImageFader.h"
#include "engine/Localization.h"

void CollectionItemPreview::ShowPreview(CollectionsType type, const Sprite& picture, const QString& localization) {
    Publish(icon_, picture);
    Publish(smallIcon, type == CollectionsType::Monsters);
    Publish(name, Localization::Translate(localization));
    panel->Show();
}

void CollectionItemPreview::OnClick() {
    panel->Find<ImageFader>()->Fade();
    panel->Hide();
}

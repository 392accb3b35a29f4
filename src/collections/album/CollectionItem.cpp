/*
 * Carries one album cell from hidden, through a waiting gift, to collected, with a different
 * answer to a tap in each state. The cell reads its status from the album once, when it is built,
 * and keeps its own copy. On taking a gift the stored status changes at once, while the copy
 * follows only when the fade ends or the tab is hidden. The derived cells replace the hint, and
 * cards also the preview.
 */
#include "collections/album/CollectionItem.h"

#include "collections/album/CollectionItemPreview.h"
#include "collections/album/CollectionProgress.h"
#include "collections/album/CollectionReward.h"
#include "collections/album/CollectionViewer.h"
#include "collections/album/CollectionsController.h"
#include "core/progress/UserProgress.h"
#include "core/scene/Extensions.h"
#include "core/settings/PlaySfx.h"
#include "core/text/TextUtils.h"
#include "engine/Popups.h"
#include "field/FieldSounds.h"
#include "field/GameController.h"
#include "field/saving/SaveAll.h"
#include "items/model/ItemSO.h"
#include "quests/cards/CardView.h"

namespace {

constexpr double kHintSeconds = 3;
constexpr double kFadeSeconds = 0.5;
constexpr double kVisibilityPeriod = 0.5;

} // namespace

// The status lookup needs collectionsType and _name, and rewardAlpha_ needs _status, so the
// members must stay declared in that order.
CollectionItem::CollectionItem(CollectionViewer& viewer, int id, QString name, Sprite picture, QString titleKey)
    : QObject(&viewer), itemImage(std::move(picture)), viewer_(viewer), collectionsType(viewer.Type()), _id(id),
      _name(std::move(name)), titleKey_(std::move(titleKey)),
      _status(CollectionsController::Instance()->Collection(collectionsType).StatusOf(_name)),
      rewardAlpha_(_status == CollectionStatus::Uncollected ? 1 : 0) {}

void CollectionItem::OnClick() {
    if (IsUnavailable()) {
        ShowHint();
    } else if (IsCollected()) {
        ShowPreview();
    } else if (!fading_) {
        // A tap can come before the visibility check has noticed the cell, so the entry is marked
        // as seen here too.
        OnBecameVisible();
        TakeReward();
    }
}

void CollectionItem::OnDisable() {
    HideHint();
    // The fade stops with the tab and never reaches its last call. Without this the cell would
    // keep fading_ set, and no later tap could do anything.
    if (fading_)
        Reveal();
}

QString CollectionItem::HintKey() const {
    return collectionsType == CollectionsType::Blocks ? "Window.Collection.BlockHint" : "Window.Collection.MonsterHint";
}

void CollectionItem::ShowHint() {
    hintText = Translated(HintKey());
    Q_EMIT changed();
    // A second tap replaces the earlier wait, so the hint gets its full three seconds again.
    hideHint_.Stop();
    hideHint_ = viewer_.After(kHintSeconds, [this] { HideHint(); });
}

void CollectionItem::HideHint() {
    // Signals only if there was a hint to clear, since this also runs for each cell whenever the
    // tab is hidden.
    if (!std::exchange(hintText, {}).isEmpty())
        Q_EMIT changed();
}

// The entry is stored as collected along with the grant, so that nothing during the fade can make it pay again.
void CollectionItem::TakeReward() {
    CollectionsController& album = *CollectionsController::Instance();
    // _status stays Uncollected during the fade, so this flag is what makes OnClick ignore further
    // taps.
    fading_ = true;
    album.OnStatusChanged(collectionsType, _name, CollectionStatus::Collected);
    viewer_.StartRoutine(Tween(
        kFadeSeconds, [this](double part) { FadeReward(part); }, QEasingCurve::Linear, [this] { Reveal(); }));

    const CollectionReward& reward = album.GenerateReward();
    GameController::Instance()->Sounds().giftGotSfx->Play();
    // Grant() is what pays the gift, and the text it returns is the amount to show, so it must be
    // called exactly once here.
    Q_EMIT rewarded(reward.Picture(), reward.Grant());
    // Comes after both the new status and the grant, so that the save holds the two together.
    SaveAll();
}

void CollectionItem::FadeReward(double part) {
    // A quarter of the way through the fade, part is 0.25 and the gift is drawn at 0.75.
    rewardAlpha_ = 1 - part;
    Q_EMIT changed();
}

void CollectionItem::Reveal() {
    fading_ = false;
    _status = CollectionStatus::Collected;
    // Sets the alpha to 0 and emits changed, which also announces the new _status; that is why the
    // status is set first.
    FadeReward(1);
    OnStatusChanged.Raise(collectionsType, _id, _name, _status);
}

void CollectionItem::ShowPreview() const {
    // A preview would cover the walkthrough, which plays on the blocks and the monsters.
    if (collectionsType != CollectionsType::Items && !UserProgress::Current()->CollectionsTutorialPassed())
        return;
    if (Popup* popup = Popups::Get(PREVIEW_POPUP_NAME))
        popup->Find<CollectionItemPreview>()->ShowPreview(collectionsType, itemImage, titleKey_);
}

bool CollectionItem::IsNew() const {
    return CollectionProgress::Instance()->NewIds(collectionsType).contains(_name);
}

void CollectionItem::StartVisibilityCheck() {
    // An entry found since the tab was filled still looks hidden, so it stays new until the album is opened again.
    const bool upToDate = _status == CollectionsController::Instance()->Collection(collectionsType).StatusOf(_name);
    if (IsNew() && upToDate)
        viewer_.StartRoutine(CheckVisibility());
}

Routine CollectionItem::CheckVisibility() {
    // A cell whose gift is already taken skips the wait and counts as seen at once. Taking the
    // gift during the wait ends the loop as well.
    while (_status == CollectionStatus::Uncollected) {
        co_await Seconds(kVisibilityPeriod);
        // The view is null until the cell has been given its button, which may be some frames
        // after this routine starts.
        if (view && RectTransformExtension::IsVisibleFrom(view))
            break;
    }
    // A tap may have marked the entry as seen during the wait, and then OnNewView must not be
    // raised a second time.
    if (IsNew())
        OnBecameVisible();
}

void CollectionItem::OnBecameVisible() {
    Log::Info("OnBecameVisible {0}", _name);
    CollectionProgress::Instance()->OnNewViewed(collectionsType, _name);
}

ItemCollectionItem::ItemCollectionItem(CollectionViewer& viewer, int id, const ItemSO& item, ItemCategory category)
    : CollectionItem(viewer, id, item.name, item.itemSprite, item.localizationKey), itemCategory(category) {
    _useSilhouette = true;
}

QString ItemCollectionItem::HintKey() const {
    return itemCategory == ItemCategory::Ingredients ? "Window.Collection.IngridientHint"
                                                     : "Window.Collection.ItemHint";
}

StickerCollectionItem::StickerCollectionItem(CollectionViewer& viewer, int id, QString name, Sprite card,
                                             StickerCategory category)
    : CollectionItem(viewer, id, std::move(name), std::move(card), {}), stickerCategory(category) {}

QString StickerCollectionItem::HintKey() const {
    return "Window.Collection.StickerHint";
}

void StickerCollectionItem::ShowPreview() const {
    CardView* cardView = CardView::Get();
    if (!cardView)
        return;
    // Story cards are shown without a number.
    if (stickerCategory == StickerCategory::Story)
        return cardView->Show(itemImage, false);
    constexpr int kCards = CollectionsController::CardNumber(CollectionsController::END_BLOCK_CARD_LVL);
    // The second text brings its own slash, so that the card's number and the highest number read
    // as one count.
    cardView->Show(itemImage, false, ToText(CollectionsController::CardNumber(Id())), '/' + ToText(kCards));
}

/*
 * Carries one occupant of the field through landing, pressing, dragging and paying. SetBrick has
 * to come first, since its preset supplies the income and the item; an open block then starts
 * paying, and any other gets an event chest if its type has one. A press goes to the chest, begins
 * a drag or opens the box. Landing and a cancelled drag both end at cachedPosition_. The landing,
 * income and chest routines are stopped before they are started again, so none runs twice.
 */
#include "field/blocks/BrickController.h"

#include "core/progress/UserProgress.h"
#include "core/text/CounterText.h"
#include "engine/Random.h"
#include "field/GameController.h"
#include "field/blocks/EventChest.h"
#include "field/ladder/MergePreset.h"
#include "field/stats/PlayerStats.h"
#include "village/VillageProgress.h"

namespace {

constexpr int kPayPeriod = 3;
constexpr double kBlinkLead = 0.5;
constexpr double kHoverTime = 0.1;
constexpr double kFallTime = 0.05;
constexpr double kLandingTime = 0.2;
constexpr double kSettlingTime = 1.5;
constexpr float minTimeInterval = 0.5F;
constexpr float maxTimeInterval = 0.9F;

Sprite BoxOf(BrickType type) {
    switch (type) {
    case BrickType::Random:
    case BrickType::Rewarded:
        return "field/box_random";
    case BrickType::Store:
        return "chests/store";
    case BrickType::Mystery:
        return "chests/mystery";
    case BrickType::DragonSlayer:
        return "chests/dragonslayer";
    case BrickType::Skin:
        return "chests/skin";
    case BrickType::DamagedWeapon:
        return "chests/damaged";
    case BrickType::RewardedAds:
        return "chests/rewarded";
    default:
        return "field/box";
    }
}

GameController& Game() {
    return *GameController::Instance();
}

} // namespace

BrickController::BrickController() = default;
BrickController::~BrickController() = default;

quint64 BrickController::GoldPerSecond() const {
    return preset_->GoldPerSecond;
}

int BrickController::MergeExpirience() const {
    return preset_->MergeExpirience;
}

ItemSO* BrickController::Item() const {
    return preset_->Item;
}

void BrickController::SetBrick(const MergePreset& preset, int level, BrickType type, bool open) {
    level_ = level;
    type_ = type;
    open_ = open;
    boxImage_ = BoxOf(type);
    // Type and level are in place before changed goes out, and EventChest::Create below reads the
    // type back from this object.
    SetBrick(preset);
    if (open)
        return RestartCoins();
    chest_ = EventChest::Create(*this);
    RestartTimer();
}

void BrickController::SetBrick(const MergePreset& preset) {
    // Just the address is kept, so the preset must outlive the brick.
    preset_ = &preset;
    iconImage_ = preset.Icon;
    Q_EMIT changed();
}

// The income routine runs on untouched and reads the new preset at its next payment.
void BrickController::LevelUp(const MergePreset& preset, int levelUp) {
    level_ += levelUp;
    SetBrick(preset);
    Q_EMIT merged();
}

void BrickController::HighlightBrick(const BrickController* brick, bool active) {
    if (brick != this && open_ && brick->level_ == level_)
        Publish(highlight_, active);
}

void BrickController::OnEnable() {
    // The village hid the field in the middle of the landing, or before it began.
    if (preset_ && !spawnedProperly)
        DoLandingAnimation(Position(), cachedPosition_);
}

void BrickController::OnDestroy() {
    Game().Stats().UpdateGoldPerSecond();
    Game().SaveGame();
}

QPointF BrickController::Position() const {
    return Object()->position() + Object()->boundingRect().center();
}

void BrickController::SetPosition(QPointF position) {
    Object()->setPosition(position - Object()->boundingRect().center());
}

void BrickController::PlaceAt(QPointF position) {
    cachedPosition_ = position;
    // A dragged block stays under the finger; the new cell takes effect if the drag is cancelled.
    SetPosition(dragged_ ? finger_ : position);
}

void BrickController::DoLandingAnimation(QPointF start, QPointF target) {
    landing = true;
    cachedPosition_ = target;
    SetPosition(start);
    Q_EMIT spawned();
    fall_.Stop();
    fall_ = StartRoutine(Land());
}

Routine BrickController::Land() {
    co_await Seconds(kHoverTime);
    Routine fall = Tween(kLandingTime, [this, start = Position()](double share) {
        // The fall takes the first quarter of the tween: at share 0.125 the block is halfway, and
        // from 0.25 on it rests while still counted as landing. The target is read at each step,
        // so a PlaceAt in mid-fall redirects it.
        SetPosition(start + (cachedPosition_ - start) * std::min(share * kLandingTime / kFallTime, 1.0));
    });
    co_await std::move(fall);
    // Cleared before the signal, so listeners already find the block ready for touches.
    landing = false;
    Q_EMIT landed();
    co_await Seconds(kSettlingTime);
    spawnedProperly = true;
}

void BrickController::IsLandingCheck() {
    if (!landing)
        return;
    fall_.Stop();
    landing = false;
    // Stopping Land also cut off its settling wait, after which this would have been set; left
    // false, it would make OnEnable replay the landing.
    spawnedProperly = true;
    SetPosition(cachedPosition_);
    Q_EMIT landed();
}

void BrickController::RestartCoins() {
    income_.Stop();
    income_ = StartRoutine(PayIncome());
}

// An open block pays three seconds of income at a time. The first wait is random so that the field does not blink in
// step.
Routine BrickController::PayIncome() {
    co_await Seconds(Random::Real(0, kPayPeriod));
    while (true) {
        co_await Seconds(kPayPeriod - kBlinkLead);
        Q_EMIT blinked();
        co_await Seconds(kBlinkLead);
        // Income is read at the moment of payment, so a level gained in mid-cycle counts for all
        // three seconds: 10 a second gives 30 before bonuses.
        const quint64 amount = Game().Stats().WithIncomeBonuses(kPayPeriod * GoldPerSecond());
        UserProgress::Current()->AddCoins(amount);
        Q_EMIT paid(CounterText::UpdateText(amount));
    }
}

void BrickController::RestartTimer() {
    timer_.Stop();
    if (chest_)
        timer_ = Every(Random::Real(minTimeInterval, maxTimeInterval), [this] { Publish(timerText_, chest_->Tick()); });
}

bool BrickController::Press(QPointF point) {
    if (landing)
        return false;
    // The touch is swallowed, not passed through, when this block is frozen or a drag is already
    // under way.
    if (blockDragging_ || *draggingObject)
        return true;
    if (chest_)
        chest_->Press();
    else if (open_)
        BeginDrag(point);
    else
        OpenBox();
    return true;
}

void BrickController::OpenBox() {
    // Listeners run while the box still counts as closed, and clearing them afterwards limits each
    // subscription to one opening.
    OpenClick.Raise(this);
    OpenClick.Clear();
    Publish(open_, true);
    Q_EMIT opened();
    RestartCoins();

    PlayerStats& stats = Game().Stats();
    // Rewarded boxes share the random box's picture but bring no emeralds.
    const int emeralds = type_ == BrickType::Default  ? stats.GetChestEmeralds()
                         : type_ == BrickType::Random ? stats.GetRandomChestEmeralds()
                                                      : 0;
    if (emeralds > 0)
        VillageProgress::Instance()->AddEmeralds(emeralds);
    stats.UpdateGoldPerSecond();
    Game().SaveGame();
}

void BrickController::BeginDrag(QPointF point) {
    draggingObject = this;
    finger_ = point;
    Publish(dragged_, true);
    // The block catches up with the finger from where it stands; the first Move cuts this short
    // and jumps straight there.
    glide_ = StartRoutine(Tween(
        moveDuration, [this, start = Position()](double share) { SetPosition(start + (finger_ - start) * share); }));
    PointerDown.Raise(this);
}

void BrickController::Move(QPointF point) {
    if (!dragged_)
        return;
    glide_.Stop();
    finger_ = point;
    SetPosition(point);
}

void BrickController::Release(QPointF point) {
    if (!dragged_)
        return;
    // Ending the drag first lets a PointerUp listener use PlaceAt, which would otherwise hold the
    // block at the finger.
    EndDrag();
    PointerUp.Raise(this, point);
}

void BrickController::CancelDrag() {
    if (!dragged_)
        return;
    EndDrag();
    SetPosition(cachedPosition_);
    DragCancelled.Raise(this);
}

void BrickController::EndDrag() {
    glide_.Stop();
    draggingObject = nullptr;
    Publish(dragged_, false);
}

void BrickController::SetBlockDragging(bool frozen) {
    blockDragging_ = frozen;
    if (frozen)
        CancelDrag();
}

/*
 * Runs a prize reel from a list of presets. Init fills the list, Run draws the prize and puts it
 * behind random fillers, and Update turns the elapsed time into an entry and its place in the
 * window. The list of entries doubles as the spinning flag: Run fills it, and Finish empties it
 * when time runs out or the object is disabled.
 */
#include "core/roulette/RouletteController.h"

#include "core/random/RandomUtils.h"
#include "engine/Clock.h"
#include "engine/Random.h"

void RouletteController::Init(const RoulettePrizesCollection* prizesCollection) {
    // With neither a collection nor a path, the earlier presets stay.
    if (!prizesCollection && !prizes.isEmpty())
        prizesCollection = Assets::Load<RoulettePrizesCollection>(prizes);
    if (prizesCollection) {
        presets_ = prizesCollection->objects;
        prizes = prizesCollection->path;
    }
    Publish(blurred_, true);
}

RoulettePrizePreset RouletteController::Run(std::function<void()> callback) {
    // Weights can be remote, so they are kept to what adds up.
    const int heaviest = std::numeric_limits<int>::max() / std::max(1, static_cast<int>(presets_.size()));
    QList<int> weights;
    // With 4 presets the cap is 536870911, so the sum is at most 2147483644 and still fits an int.
    for (const RoulettePrizePreset& preset : presets_)
        weights.append(std::clamp(preset.Weight, 0, heaviest));
    RoulettePrizePreset prize = presets_.value(RandomUtils::GetRandomWeightedIndex(weights));

    // The last preset of a collection is only ever seen as the prize.
    prizesToShow_.clear();
    while (prizesToShow_.size() < itemsToShow - 1)
        prizesToShow_.append(presets_.value(Random::Int(0, static_cast<int>(presets_.size()) - 1)));
    prizesToShow_.append(prize);

    callback_ = std::move(callback);
    spun_ = 0;
    Publish(shining_, false);
    MoveImage(rightXCoord);
    ShowEntry(0);
    return prize;
}

void RouletteController::Update() {
    if (!IsSpinning())
        return;
    spun_ += Clock::DeltaTime();
    if (spun_ >= animationTime)
        return Finish();

    // The entries share the time evenly. With 7 entries and 3 seconds, 1 second gives 2.33: entry
    // 2, a third of its way from 400 to -400, at about 133. The check above keeps this below the
    // number of entries.
    const double position = spun_ / animationTime * static_cast<double>(prizesToShow_.size());
    if (static_cast<int>(position) != entry_)
        ShowEntry(static_cast<int>(position));
    const double along = position - entry_;
    if (entry_ == LastEntry()) {
        // OutBack runs a little past the middle and then settles back on it.
        MoveImage(std::lerp(rightXCoord, 0, QEasingCurve(QEasingCurve::OutBack).valueForProgress(along)));
    } else {
        MoveImage(std::lerp(rightXCoord, leftXCoord, along));
    }
}

void RouletteController::OnDisable() {
    if (IsSpinning())
        Finish();
}

void RouletteController::ShowEntry(int entry) {
    entry_ = entry;
    const RoulettePrizePreset& shown = prizesToShow_[entry];
    const bool won = entry == LastEntry();
    Publish(image_, won ? shown.WonSprite() : shown.PassingSprite());
    Publish(amount_, shown.DynamicAmount ? QString::number(shown.Count) : QString());
    Publish(blurred_, blurred_ && !won);
    Q_EMIT ticked();
}

void RouletteController::MoveImage(double x) {
    imageX_ = x;
    Q_EMIT moved();
}

void RouletteController::Finish() {
    // A long frame or a disabled object can skip the prize. It has to be shown before the list is
    // cleared, because ShowEntry reads from that list.
    if (entry_ != LastEntry())
        ShowEntry(LastEntry());
    prizesToShow_.clear();
    MoveImage(0);
    Publish(shining_, true);
    // The callback is taken out before it runs, so it can call Run again without wiping the new
    // one.
    if (const std::function<void()> callback = std::exchange(callback_, {}))
        callback();
}

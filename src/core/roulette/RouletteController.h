#pragma once

#include "core/roulette/RoulettePrizes.h"
#include "engine/Behaviour.h"

// Draws a prize by weight, then slides a few others through a window before the prize stops in its middle. The caller
// learns the prize at once and is called back when the reel stands. RouletteReel is its look.
class RouletteController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    // The path of the collection that `Init` takes when it is given none.
    Q_PROPERTY(QString prizes MEMBER prizes)
    Q_PROPERTY(int itemsToShow MEMBER itemsToShow)
    Q_PROPERTY(double animationTime MEMBER animationTime)
    Q_PROPERTY(int leftXCoord MEMBER leftXCoord)
    Q_PROPERTY(int rightXCoord MEMBER rightXCoord)
    Q_PROPERTY(QString image MEMBER image_ NOTIFY changed)
    Q_PROPERTY(QString amount MEMBER amount_ NOTIFY changed)
    Q_PROPERTY(bool blurred MEMBER blurred_ NOTIFY changed)
    Q_PROPERTY(bool shining MEMBER shining_ NOTIFY changed)
    Q_PROPERTY(double imageX MEMBER imageX_ NOTIFY moved)

public:
    // Copies the presets, so it is needed again whenever they change.
    void Init(const RoulettePrizesCollection* prizesCollection = nullptr);
    // The callback runs exactly once: a reel that is hidden before it stands ends there and then.
    RoulettePrizePreset Run(std::function<void()> callback);
    bool IsSpinning() const { return !prizesToShow_.isEmpty(); }

    QString prizes;
    int itemsToShow = 7;
    double animationTime = 3;
    int leftXCoord = -400;
    int rightXCoord = 400;

Q_SIGNALS:
    void moved();
    // Another picture has entered the window.
    void ticked();

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ShowEntry(int entry);
    void MoveImage(double x);
    void Finish();
    int LastEntry() const { return static_cast<int>(prizesToShow_.size()) - 1; }

    QList<RoulettePrizePreset> presets_;
    QList<RoulettePrizePreset> prizesToShow_;
    std::function<void()> callback_;
    int entry_ = 0;
    double spun_ = 0;

    Sprite image_;
    QString amount_;
    double imageX_ = 0;
    bool blurred_ = true;
    bool shining_ = false;
};

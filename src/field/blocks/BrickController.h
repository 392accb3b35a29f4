#pragma once

#include "engine/Behaviour.h"
#include "engine/RunLocal.h"
#include "field/blocks/BrickType.h"

#include <memory>

class EventChest;
struct ItemSO;
struct MergePreset;

// One occupant of the field: a closed box, an open block that pays coins and can be dragged, or an event chest.
// Positions are those of its centre, in the field's coordinates.
class BrickController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double moveDuration MEMBER moveDuration)
    Q_PROPERTY(QString iconImage MEMBER iconImage_ NOTIFY changed)
    Q_PROPERTY(QString boxImage MEMBER boxImage_ NOTIFY changed)
    Q_PROPERTY(QString timerText MEMBER timerText_ NOTIFY changed)
    Q_PROPERTY(bool open READ Open NOTIFY changed)
    Q_PROPERTY(bool highlight MEMBER highlight_ NOTIFY changed)
    Q_PROPERTY(bool dragged MEMBER dragged_ NOTIFY changed)

public:
    BrickController();
    ~BrickController() override;

    void SetBrick(const MergePreset& preset, int level, BrickType type, bool open);
    void LevelUp(const MergePreset& preset, int levelUp);
    // Lights this block if it could merge with `brick`.
    void HighlightBrick(const BrickController* brick, bool active);

    void DoLandingAnimation(QPointF start, QPointF target);
    // Ends a landing at once.
    void IsLandingCheck();
    bool IsLanding() const { return landing; }
    // Puts it at rest.
    void PlaceAt(QPointF position);
    QPointF Position() const;
    // Where it rests, or will once it has landed or been let go.
    QPointF CachedPosition() const { return cachedPosition_; }

    // The field's routines stop while the village hides it.
    void RestartCoins();
    void RestartTimer();

    // The finger, in the field's coordinates. A block still falling into its cell takes no touch: false lets the touch
    // through to what lies beneath, such as a button above the field that the block passes over.
    Q_INVOKABLE bool Press(QPointF point);
    Q_INVOKABLE void Move(QPointF point);
    Q_INVOKABLE void Release(QPointF point);
    // Ends a drag with the block back on its cell.
    Q_INVOKABLE void CancelDrag();

    int Level() const { return level_; }
    BrickType Type() const { return type_; }
    bool Open() const { return open_; }
    quint64 GoldPerSecond() const;
    int MergeExpirience() const;
    ItemSO* Item() const;

    // A walkthrough's freeze: the block ignores the finger.
    bool BlockDragging() const { return blockDragging_; }
    void SetBlockDragging(bool frozen);

    double moveDuration = 0;
    bool spawnedProperly = false;

    Event<BrickController*, QPointF> PointerUp;
    Event<BrickController*> PointerDown;
    Event<BrickController*> DragCancelled;
    Event<BrickController*> OpenClick;

    // At most one block is dragged at a time.
    static inline RunLocal<QPointer<BrickController>> draggingObject;

Q_SIGNALS:
    void spawned();
    void landed();
    void opened();
    void merged();
    void blinked();
    void paid(const QString& amount);

protected:
    void OnEnable() override;
    void OnDisable() override { CancelDrag(); }
    void OnDestroy() override;

private:
    void SetBrick(const MergePreset& preset);
    void SetPosition(QPointF position);
    void BeginDrag(QPointF point);
    void EndDrag();
    void OpenBox();
    Routine Land();
    Routine PayIncome();

    const MergePreset* preset_ = nullptr;
    std::unique_ptr<EventChest> chest_;
    RoutineHandle fall_;
    RoutineHandle glide_;
    RoutineHandle income_;
    RoutineHandle timer_;
    QString iconImage_;
    QString boxImage_;
    QString timerText_;
    QPointF cachedPosition_;
    QPointF finger_;
    int level_ = 0;
    BrickType type_ = BrickType::Default;
    bool open_ = false;
    bool highlight_ = false;
    bool dragged_ = false;
    bool blockDragging_ = false;
    bool landing = false;
};

#pragma once

#include "engine/Event.h"

#include <QtQml/qqmlregistration.h>

// One-shot sounds and the two switches of the mix. A clip is a name in data/sound; where `name_1`, `name_2`, ... stand
// in its place, they take turns. QML knows it as `Sound`.
class Audio : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sound)
    QML_SINGLETON

public:
    enum class Channel { Effects, Music };

    // On the effects channel, after `delay` real seconds.
    Q_INVOKABLE static void Play(const QString& clip, float volume = 1, float pitch = 1, double delay = 0);

    static bool IsMuted(Channel channel);
    static void SetMuted(Channel channel, bool muted);

    static bool HasClip(const QString& clip);
    // The file to play for a clip this time. A clip without one is a fault of ours: it is reported, and this is empty.
    static QString NextVariant(const QString& clip);

    // Once a frame: starts the delayed sounds that are due.
    static void Update();

    // Each clip that is heard, by the name it was asked for.
    static inline Event<const QString&> OnPlayed;
    static inline Event<> OnMuteChanged;
};

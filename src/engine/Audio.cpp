/*
 * Plays one-shot sounds through the mixer and keeps the mute switches, which AudioSource reads
 * too. A request with a delay waits in `delayed` until Update finds it due and sends it through
 * Play again, so its variant and the mute switch are looked up when it sounds, not when it was
 * asked for.
 */
#include "engine/Audio.h"

#include "engine/Clock.h"
#include "engine/Format.h"
#include "engine/Mixer.h"
#include "engine/RunLocal.h"

#include <QFile>

namespace {

struct DelayedSound {
    QString clip;
    float volume;
    float pitch;
    double due;
};

RunLocal<std::vector<DelayedSound>> delayed;
RunLocal<std::array<bool, 2>> mutedChannels;
RunLocal<QHash<QString, int>> lastVariants;

bool HasFile(const QString& name) {
    return QFile::exists(":/data/sound/" + name + ".ogg");
}

} // namespace

void Audio::Play(const QString& clip, float volume, float pitch, double delay) {
    if (delay > 0) {
        delayed->push_back({clip, volume, pitch, Clock::RealTime() + delay});
        return;
    }
    const QString file = NextVariant(clip);
    // A muted sound has already used up its variant, but raises no OnPlayed.
    if (file.isEmpty() || IsMuted(Channel::Effects))
        return;
    Mixer::Instance()->PlayOnce(file, volume, pitch);
    OnPlayed.Raise(clip);
}

bool Audio::IsMuted(Channel channel) {
    return mutedChannels->at(static_cast<size_t>(channel));
}

void Audio::SetMuted(Channel channel, bool muted) {
    mutedChannels->at(static_cast<size_t>(channel)) = muted;
    OnMuteChanged.Raise();
}

bool Audio::HasClip(const QString& clip) {
    return HasFile(clip) || HasFile(clip + "_1");
}

QString Audio::NextVariant(const QString& clip) {
    if (clip.isEmpty() || HasFile(clip))
        return clip;
    if (!HasClip(clip)) {
        qWarning("data/sound has no clip %s", qUtf8Printable(clip));
        return {};
    }
    int& variant = (*lastVariants)[clip];
    // Counts on from the last number and returns to 1 at the first missing file: with `_1` and
    // `_2` present, a new clip starts from 0 and gives 1, 2, 1.
    variant = HasFile(Format("{0}_{1}", clip, variant + 1)) ? variant + 1 : 1;
    return Format("{0}_{1}", clip, variant);
}

void Audio::Update() {
    // Emptied before the loop, because Play's handlers may queue further sounds while it runs.
    for (DelayedSound& sound : std::exchange(*delayed, {})) {
        if (sound.due <= Clock::RealTime()) {
            Play(sound.clip, sound.volume, sound.pitch);
        } else {
            delayed->push_back(std::move(sound));
        }
    }
}

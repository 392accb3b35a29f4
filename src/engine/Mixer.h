#pragma once

#include "engine/Single.h"

#include <QHash>

#include <AL/alc.h>

#include <vector>

// The sound device. Without one, as in a headless run, every call is harmless and voices are numbered 0.
class Mixer : public Lazy<Mixer> {
public:
    using Voice = unsigned;

    Mixer();
    ~Mixer() override;

    // Plays on a shared voice; when all are busy the oldest gives way.
    void PlayOnce(const QString& clip, float volume, float pitch);

    Voice CreateVoice();
    void DestroyVoice(Voice voice);
    void Play(Voice voice, const QString& clip, bool loop);
    void Stop(Voice voice);
    void SetPaused(Voice voice, bool paused);
    void Adjust(Voice voice, float volume, float pitch);

    // Silences everything while the game is in the background.
    void Suspend(bool suspended);

private:
    unsigned BufferOf(const QString& clip);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    QHash<QString, unsigned> buffers_;
    std::vector<Voice> sharedVoices_;
    size_t nextShared_ = 0;
};

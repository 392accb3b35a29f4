/*
 * Plays clips through OpenAL. A clip is decoded whole on its first use, into a buffer kept as long
 * as the mixer. PlayOnce takes turns among a fixed set of shared voices, while a sound that must
 * be looped, paused or stopped gets its own from CreateVoice, to be returned with DestroyVoice.
 * Without a context CreateVoice gives 0, which the other methods ignore, so callers need not ask
 * whether there is sound.
 */
#include "engine/Mixer.h"

#include "engine/Log.h"
#include "engine/Run.h"

#include <QFile>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

namespace {

constexpr size_t kSharedVoices = 24;

QFile& FileOf(void* file) {
    return *static_cast<QFile*>(file);
}

// Lets libsndfile read from an embedded file.
SF_VIRTUAL_IO EmbeddedFileIo() {
    SF_VIRTUAL_IO io{};
    io.get_filelen = [](void* file) -> sf_count_t { return FileOf(file).size(); };
    io.tell = [](void* file) -> sf_count_t { return FileOf(file).pos(); };
    io.read = [](void* data, sf_count_t size, void* file) -> sf_count_t {
        return FileOf(file).read(static_cast<char*>(data), size);
    };
    io.seek = [](sf_count_t offset, int whence, void* file) -> sf_count_t {
        // Any other whence counts from the start of the file.
        const qint64 origin = whence == SEEK_CUR ? FileOf(file).pos() : whence == SEEK_END ? FileOf(file).size() : 0;
        FileOf(file).seek(origin + offset);
        return FileOf(file).pos();
    };
    return io;
}

ALuint Decode(const QString& clip) {
    QFile file(":/data/sound/" + clip + ".ogg");
    SF_VIRTUAL_IO io = EmbeddedFileIo();
    SF_INFO info{};
    // The decoder keeps a pointer to the file, which must therefore stay open until sf_close.
    SNDFILE* sound = file.open(QIODevice::ReadOnly) ? sf_open_virtual(&io, SFM_READ, &info, &file) : nullptr;
    if (!sound) {
        qWarning("data/sound/%s.ogg cannot be decoded", qUtf8Printable(clip));
        return 0;
    }
    std::vector<short> samples(info.frames * info.channels);
    // The count is in single samples, not frames: 1000 stereo frames are 2000. Shrinking to what
    // was read drops the silent tail if the data ends early.
    samples.resize(sf_read_short(sound, samples.data(), std::ssize(samples)));
    sf_close(sound);

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), info.samplerate);
    return buffer;
}

} // namespace

Mixer::Mixer() {
    if (Run::Options().headless)
        return;
    device_ = alcOpenDevice(nullptr);
    context_ = device_ ? alcCreateContext(device_, nullptr) : nullptr;
    if (!context_) {
        Log::Warning("There is no sound device; the game will be silent");
        return;
    }
    alcMakeContextCurrent(context_);
    sharedVoices_.resize(kSharedVoices);
    alGenSources(kSharedVoices, sharedVoices_.data());
}

Mixer::~Mixer() {
    if (context_) {
        // Voices go before buffers, since OpenAL refuses to delete a buffer that a voice still
        // uses.
        alDeleteSources(kSharedVoices, sharedVoices_.data());
        for (const ALuint buffer : std::as_const(buffers_))
            alDeleteBuffers(1, &buffer);
        // A context must not be current when it is destroyed, and must go before its device.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_)
        alcCloseDevice(device_);
}

unsigned Mixer::BufferOf(const QString& clip) {
    // A clip that cannot be decoded is kept as 0, OpenAL's "no buffer": it plays as silence and is
    // reported once.
    if (!buffers_.contains(clip))
        buffers_.insert(clip, Decode(clip));
    return buffers_[clip];
}

void Mixer::PlayOnce(const QString& clip, float volume, float pitch) {
    if (!context_)
        return;
    // Voices are reused in turn, so the 25th sound takes the voice of the first and cuts it off if
    // it still plays.
    const Voice voice = sharedVoices_[nextShared_++ % kSharedVoices];
    // Before playing, so that the sound does not begin with the settings of the voice's last one.
    Adjust(voice, volume, pitch);
    Play(voice, clip, false);
}

Mixer::Voice Mixer::CreateVoice() {
    Voice voice = 0;
    if (context_)
        alGenSources(1, &voice);
    return voice;
}

void Mixer::DestroyVoice(Voice voice) {
    if (voice)
        alDeleteSources(1, &voice);
}

void Mixer::Play(Voice voice, const QString& clip, bool loop) {
    if (!voice)
        return;
    // OpenAL does not let the buffer of a playing or paused voice be changed.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice);
}

void Mixer::Stop(Voice voice) {
    if (voice)
        alSourceStop(voice);
}

void Mixer::SetPaused(Voice voice, bool paused) {
    if (!voice)
        return;
    ALint state = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (paused) {
        alSourcePause(voice);
    } else if (state == AL_PAUSED) {
        // Only a paused voice is resumed: playing one that has ended or still runs would start it
        // from the beginning.
        alSourcePlay(voice);
    }
}

void Mixer::Adjust(Voice voice, float volume, float pitch) {
    if (!voice)
        return;
    alSourcef(voice, AL_GAIN, volume);
    alSourcef(voice, AL_PITCH, pitch);
}

void Mixer::Suspend(bool suspended) {
    if (!context_)
        return;
    if (suspended) {
        // Halts the device as a whole and leaves the voices' own states alone, so one paused by
        // SetPaused is still paused after the resume.
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

#include "engine/ProfileLock.h"

#include "engine/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ProfileLock::~ProfileLock() {
    // Closing ends the hold. The file stays: removing it could let two launches hold two different files.
    if (file_ >= 0)
        close(file_);
}

ProfileLock::Hold ProfileLock::Take() {
    const QByteArray path = QFile::encodeName(path_);
    // Not inherited by anything that the game starts, which would otherwise keep the profile after the game has gone.
    file_ = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    const bool writable = file_ >= 0;
    // The system holds a file opened only for reading all the same, so a read-only profile is still kept to one game.
    if (!writable)
        file_ = open(path.constData(), O_RDONLY | O_CLOEXEC);
    // A lock that cannot be opened at all, such as a link to nowhere or another user's file, would let every launch in
    // at once. The profile's folder, which each of them can open, holds in its place.
    if (file_ < 0)
        file_ = open(QFile::encodeName(QFileInfo(path_).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file_ < 0)
        return Hold::Unavailable;

    int held = 0;
    do {
        held = flock(file_, LOCK_EX | LOCK_NB);
    } while (held != 0 && errno == EINTR);
    if (held != 0) {
        const bool busy = errno == EWOULDBLOCK;
        if (!busy)
            Log::Warning("The profile cannot be locked, and is used without it: {0}",
                         QString::fromLocal8Bit(strerror(errno)));
        close(file_);
        file_ = -1;
        return busy ? Hold::Busy : Hold::Unavailable;
    }

    if (writable) {
        const QByteArray holder = QByteArray::number(getpid()) + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
        if (ftruncate(file_, 0) != 0 || pwrite(file_, holder.constData(), holder.size(), 0) != holder.size())
            Log::Warning("The profile's lock does not say who holds it");
    }
    return Hold::Taken;
}

#pragma once

#include <QString>

// Keeps a second launch off a profile that a running game is using. The hold is the system's own, on the profile's
// "lock" file, and ends with the process that has it, however that ends: a lock left behind by a power cut, a kill or
// a profile copied from another computer keeps nobody out. What the file says, the process and the computer that
// hold it, is for people who look into the profile; the game never reads it.
class ProfileLock {
public:
    enum class Hold {
        Taken,
        // Another running game has the profile, in this process or another.
        Busy,
        // The lock cannot be taken here (a read-only profile), and the launch goes on without it.
        Unavailable,
    };

    explicit ProfileLock(QString path) : path_(std::move(path)) {}
    ~ProfileLock();
    Q_DISABLE_COPY_MOVE(ProfileLock)

    Hold Take();

private:
    QString path_;
    int file_ = -1;
};

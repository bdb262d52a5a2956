// What the program keeps of its data file on disk while it is open: a lock file beside it, so
// that a second running program does not write over it, and the file's size, time and a hash
// of its contents as last read or written, so that a change by someone else is noticed before
// it would be overwritten.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

namespace ll::app {

class CDataFileGuard {
  public:
    CDataFileGuard();
    ~CDataFileGuard();
    CDataFileGuard(const CDataFileGuard&) = delete;
    CDataFileGuard& operator=(const CDataFileGuard&) = delete;

    // The lock file of a data file: ".NAME.lock" in its folder.
    static QString LockPath(const QString& dataFile);

    enum class ELock {
        Locked,      // the lock is ours
        HeldByOther, // another running program holds it
        NotPossible, // the folder takes no lock file (read-only folder, ...): go without
    };
    struct CAttempt {
        ELock result = ELock::NotPossible;
        std::shared_ptr<QLockFile> lock; // when Locked
    };
    // Tries to lock a data file. A lock left by a program that no longer runs is taken over.
    static CAttempt TryLock(const QString& dataFile);
    // Keeps the lock of an attempt as the open file's (the previous one is released); a failed
    // attempt leaves the open file without a lock.
    void Hold(const QString& dataFile, CAttempt attempt);
    void Release();
    // The data file whose lock is held; empty when none.
    const QString& LockedPath() const { return lockedPath_; }

    // Notes the file as it is on disk now (just read or written).
    void Remember(const QString& dataFile);
    void Forget();
    const QString& RememberedPath() const { return stamp_.path; }
    // True when the remembered file was changed on disk since: its size or time differ and so
    // does its contents' hash. A file that is gone counts as unchanged (nothing to overwrite).
    bool ChangedOnDisk() const;

  private:
    struct CStamp {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QByteArray hash;
    };
    static QByteArray HashOf(const QString& path);

    std::shared_ptr<QLockFile> lock_;
    QString lockedPath_;
    CStamp stamp_;
    // The last size and time found different, and whether the contents were.
    mutable qint64 seenSize_ = -1;
    mutable QDateTime seenModified_;
    mutable bool seenChanged_ = false;
};

} // namespace ll::app

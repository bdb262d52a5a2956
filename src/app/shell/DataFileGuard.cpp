#include "app/shell/DataFileGuard.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace ll::app {

CDataFileGuard::CDataFileGuard() = default;
CDataFileGuard::~CDataFileGuard() = default;

QString CDataFileGuard::LockPath(const QString& dataFile) {
    const QFileInfo info(dataFile);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".lock");
}

CDataFileGuard::CAttempt CDataFileGuard::TryLock(const QString& dataFile) {
    CAttempt a;
    auto lock = std::make_shared<QLockFile>(LockPath(dataFile));
    // Only a lock whose program is gone is stale, however old it is.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        a.result = ELock::Locked;
        a.lock = std::move(lock);
    } else {
        a.result =
            lock->error() == QLockFile::LockFailedError ? ELock::HeldByOther : ELock::NotPossible;
    }
    return a;
}

void CDataFileGuard::Hold(const QString& dataFile, CAttempt attempt) {
    Release();
    if (attempt.result != ELock::Locked || !attempt.lock) return;
    lock_ = std::move(attempt.lock);
    lockedPath_ = dataFile;
}

void CDataFileGuard::Release() {
    if (lock_) lock_->unlock();
    lock_.reset();
    lockedPath_.clear();
}

QByteArray CDataFileGuard::HashOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

void CDataFileGuard::Remember(const QString& dataFile) {
    const QFileInfo info(dataFile);
    stamp_.path = dataFile;
    stamp_.size = info.exists() ? info.size() : -1;
    stamp_.modified = info.lastModified();
    stamp_.hash = info.exists() ? HashOf(dataFile) : QByteArray();
    seenSize_ = -1;
    seenModified_ = {};
    seenChanged_ = false;
}

void CDataFileGuard::Forget() {
    stamp_ = {};
    seenSize_ = -1;
    seenModified_ = {};
    seenChanged_ = false;
}

bool CDataFileGuard::ChangedOnDisk() const {
    if (stamp_.path.isEmpty()) return false;
    const QFileInfo info(stamp_.path);
    if (!info.exists()) return false;
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    if (size == stamp_.size && modified == stamp_.modified) return false;
    if (size == seenSize_ && modified == seenModified_) return seenChanged_;
    seenSize_ = size;
    seenModified_ = modified;
    // Touched but written with the same bytes (a copy, a restore) is no change.
    seenChanged_ = size != stamp_.size || HashOf(stamp_.path) != stamp_.hash;
    return seenChanged_;
}

} // namespace ll::app

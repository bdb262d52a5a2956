#include "app/shell/DataFileGuard.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cstdint>
#include <cstring>
#include <vector>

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

// A 128-bit hash of the contents, two independent multiply-xor lanes over 8-byte words: it
// only has to tell a file written back with the same bytes from a changed one, and it runs at
// memory speed, so opening a large file is not held up by a cryptographic hash. Empty when the
// file cannot be read.
QByteArray CDataFileGuard::HashOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    constexpr std::uint64_t kMulA = 0x9E3779B97F4A7C15ull, kMulB = 0xC2B2AE3D27D4EB4Full;
    std::uint64_t a = 0x243F6A8885A308D3ull, b = 0x13198A2E03707344ull, total = 0;
    auto mix = [&](std::uint64_t w) {
        a = (a ^ w) * kMulA;
        a ^= a >> 29;
        b = (b ^ (w + total)) * kMulB;
        b ^= b >> 31;
    };
    std::vector<char> buf(1 << 20);
    for (;;) {
        // The buffer is filled whole before it is hashed, so the words do not depend on how
        // the reads happen to split the file.
        std::size_t n = 0;
        while (n < buf.size()) {
            const qint64 got = f.read(buf.data() + n, static_cast<qint64>(buf.size() - n));
            if (got < 0) return {};
            if (got == 0) break;
            n += static_cast<std::size_t>(got);
        }
        if (n == 0) break;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, buf.data() + i, 8);
            mix(w);
        }
        for (; i < n; ++i) // at most the last few bytes of the file
            mix(static_cast<unsigned char>(buf[i]) | 0x100u);
        total += n;
    }
    mix(total);
    QByteArray out(16, Qt::Uninitialized);
    std::memcpy(out.data(), &a, 8);
    std::memcpy(out.data() + 8, &b, 8);
    return out;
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

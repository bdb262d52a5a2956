/*
 * Reads and writes the document's data file. The file is a 16-byte magic and a 4-byte version tag,
 * then chunks of a 4-byte tag and a 32-bit body length, ending with the EOF! chunk. Read gathers
 * the chunks into a CReadData and replaces the document's collections only after the whole file
 * has parsed, so a damaged or short file throws before anything changes. Append mode reads only
 * the rounds and inserts them by date. Saving writes through a buffer into a temporary file beside
 * the target and patches the chunk lengths afterwards. It then syncs, keeps the old file as .bak
 * and renames the new one over it.
 */
#include "core/datafile/DataFile.h"

#include "core/datafile/ReadElements.h"
#include "core/datafile/Stream.h"
#include "core/datafile/WhsChunk.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace ll {

namespace {

struct CTagVersion {
    const char* tag;
    int version;
};
// These are the tags the reader accepts and their version numbers. VersionOfTag returns 0 for any
// other tag, and Read reports that as a newer version.
constexpr CTagVersion kVersions[] = {
    {"V100", kV100}, {"V105", kV105}, {"V108", kV108}, {"V111", kV111},
    {"V112", kV112}, {"V113", kV113}, {"V120", kV120}, {"V122", kV122},
    {"V123", kV123}, {"V126", kV126}, {"V130", kV130},
};

// What a normal read collects before it replaces the document's collections.
struct CReadData {
    std::vector<CScore> rounds;
    CourseList courses;
    MemberList members;
    CClub clubs;
    CJga jga;
    CFGolf fgolf;
    // This stays empty unless a WHS1 chunk was read as Ok.
    std::optional<CWhsChunk> whs;
};

// The "WHS1" body, read from its own bytes so that a damaged one costs only itself.
void ReadWhs(CReadStream& in, std::uint32_t length, CReadData& data, CLoadResult& result) {
    // The body is copied into its own stream, so the outer stream moves past exactly length bytes
    // whatever ReadWhsChunk makes of the body. Its verdict becomes a notice instead of ending the
    // load.
    std::string body(length, '\0');
    in.Bytes(body.data(), length);
    CReadStream bodyIn(body);
    CWhsChunk chunk;
    switch (ReadWhsChunk(bodyIn, chunk)) {
    case EWhsChunkRead::Ok:
        data.whs = std::move(chunk);
        break;
    case EWhsChunkRead::OtherLayout:
        result.notices.push_back({ELoadNotice::WhsOtherLayout});
        break;
    case EWhsChunkRead::Damaged:
        result.notices.push_back({ELoadNotice::WhsDamaged});
        break;
    }
}

// The chunk's values go to the courses and rounds read, unless it holds another number of
// rounds: then it cannot be matched to them and is left out as a whole.
void ApplyWhs(CReadData& data, std::size_t roundsRead, bool keepRounds, CLoadResult& result) {
    if (!data.whs) return;
    // Matching is by count only. With 120 rounds in the chunk and 118 read, the notice carries
    // both numbers and nothing is applied.
    if (data.whs->rounds.size() != roundsRead) {
        result.notices.push_back({ELoadNotice::WhsRoundCount, data.whs->rounds.size(), roundsRead});
        return;
    }
    // When rounds are only counted there are none to receive values, so only the courses are
    // given.
    ApplyWhsChunk(*data.whs, data.courses, keepRounds ? &data.rounds : nullptr);
}

// countedRounds: when given, each round is read into one scratch record and counted there
// instead of being kept.
CLoadResult Read(CGolfDoc& doc, CReadStream& in, bool appendMode,
                 std::size_t* countedRounds = nullptr) {
    CLoadResult result;
    try {
        char magic[16];
        in.Bytes(magic, 16);
        // A file that does not start with the magic is not read any further.
        if (std::string_view(magic, 16) != kDataFileMagic) {
            result.status = EFileStatus::WrongFormat;
            return result;
        }
        char tag[4];
        in.Bytes(tag, 4);
        result.versionTag.assign(tag, 4);
        result.version = VersionOfTag(result.versionTag);
        // An unknown tag is taken as a file from a newer program.
        if (result.version == 0) {
            result.status = EFileStatus::NewerVersion;
            return result;
        }
        CReadContext ctx;
        ctx.version = result.version;
        // Rounds read before any FGL1 chunk use the document's current sex, and FGL1 updates it
        // for the chunks after it.
        ctx.fgolfSex = doc.fgolf.sex;

        CReadData data;
        // jga and fgolf start as the document's own, so a file without those chunks leaves them as
        // they were.
        data.jga = doc.jga;
        data.fgolf = doc.fgolf;
        std::vector<CScore> appended;
        for (;;) {
            char chunk[4];
            in.Bytes(chunk, 4);
            std::uint32_t length = in.U32();
            std::string_view t(chunk, 4);
            if (t == "EOF!") break;
            // The length is checked before any body is read. This check also keeps Remaining() -
            // length below from wrapping for SCR1.
            if (length > in.Remaining()) throw CStreamError("chunk runs past the end");
            if (t == "SCR1" && countedRounds) {
                std::uint32_t n = in.ElementCount(CScore::kMinStoredSize);
                // One scratch record is reused, so counting needs no memory per round.
                CScore scratch;
                for (std::uint32_t i = 0; i < n; ++i)
                    scratch.Read(in, ctx);
                *countedRounds += n;
            } else if (t == "SCR1") {
                // Remaining counts down, so the chunk ends when it reaches this value.
                const std::uint64_t chunkEnd = in.Remaining() - length;
                std::uint32_t n = in.ElementCount(CScore::kMinStoredSize);
                // Appended rounds wait in their own list, so the document is untouched until the
                // file is fully read.
                auto& target = appendMode ? appended : data.rounds;
                // One reservation for the whole list, for no more rounds than the rest of the
                // chunk can hold: a count that cannot be right costs nothing.
                const std::uint64_t inChunk =
                    in.Remaining() > chunkEnd ? in.Remaining() - chunkEnd : 0;
                target.reserve(target.size() + BoundedReserve(n, inChunk, CScore::kMinStoredSize));
                for (std::uint32_t i = 0; i < n; ++i) {
                    target.emplace_back();
                    target.back().Read(in, ctx);
                }
            } else if (appendMode) {
                // Append mode takes rounds only; every other chunk is skipped by its length.
                in.Skip(length);
            } else if (t == "CRS1") {
                std::uint32_t n = in.ElementCount(CCourse::kMinStoredSize);
                ReadElements(data.courses, n, [&](CCourse& c) { c.Read(in, ctx.version); });
            } else if (t == "MEM1") {
                ReadMembers(in, data.members);
            } else if (t == "CLB1") {
                data.clubs.Read(in, ctx.version);
            } else if (t == "JGA1") {
                data.jga.Read(in, ctx.version);
            } else if (t == "FGL1") {
                data.fgolf.Read(in, ctx.version);
                ctx.fgolfSex = data.fgolf.sex;
            } else if (t == "WHS1") {
                ReadWhs(in, length, data, result);
            } else {
                // Unknown chunks are skipped by their length.
                in.Skip(length);
            }
        }

        // The whole file has been read: only now does the document change.
        if (appendMode) {
            for (auto& r : appended) {
                // Rounds from files before kV122 have their FGOLF handicap cleared and their FGOLF
                // values computed again. An append uses the document's sex for this, and a normal
                // load uses the sex read from the file.
                if (ctx.version < kV122) {
                    r.fgolfHandicap = kNoHandicap;
                    r.ComputeFgolfValues(doc.fgolf.sex);
                }
                // insertedAt records where each appended round was placed.
                result.insertedAt.push_back(doc.InsertRoundByDate(r));
                doc.AddRoundToDictionaries(r);
            }
        } else {
            // When rounds are only counted, the count stands for the rounds read.
            ApplyWhs(data, countedRounds ? *countedRounds : data.rounds.size(), !countedRounds,
                     result);
            if (ctx.version < kV122) {
                for (auto& r : data.rounds) {
                    r.fgolfHandicap = kNoHandicap;
                    r.ComputeFgolfValues(data.fgolf.sex);
                }
                // For these older files the last and previous handicaps are cleared too.
                data.fgolf.lastHdcp = kNoHandicap;
                data.fgolf.prevHdcp = kNoHandicap;
            }
            // The collections are moved in only here, after every chunk has parsed.
            doc.rounds = std::move(data.rounds);
            doc.courses = std::move(data.courses);
            doc.members = std::move(data.members);
            doc.clubs = std::move(data.clubs);
            doc.jga = std::move(data.jga);
            doc.fgolf = std::move(data.fgolf);
        }
    } catch (const CStreamError&) {
        // A throw from the chunk loop comes before any collection is replaced. The result's lists
        // are emptied and any count is zeroed, so no partial outcome is reported.
        result.status = EFileStatus::Damaged;
        result.insertedAt.clear();
        result.notices.clear();
        if (countedRounds) *countedRounds = 0;
    } catch (const std::bad_alloc&) {
        if (countedRounds) *countedRounds = 0;
        result.status = EFileStatus::OutOfMemory;
        result.insertedAt.clear();
        result.notices.clear();
    }
    return result;
}

// Tag, a length placeholder, the body, then the body's length patched into the placeholder.
void WriteChunk(CWriteStream& out, std::string_view tag, auto body) {
    out.Tag(tag);
    // The placeholder sits just before start, so it is patched at start - 4. The length covers the
    // body only, not the tag or the length itself. A 10-byte body starting at 24 patches 10 in at
    // 20.
    out.U32(0);
    std::size_t start = out.Position();
    body();
    out.PatchU32(start - 4, static_cast<std::uint32_t>(out.Position() - start));
}

bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped. A call
        // cut short by a signal (EINTR) is repeated.
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        left -= static_cast<std::size_t>(w);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    // "data/golf.dat" gives "data", "/golf.dat" gives "/", and "golf.dat" gives ".".
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Keeps the current file as path.bak: a hard link where possible, else a copy.
bool KeepBackup(const std::string& path) {
    struct stat st;
    // With no file there yet, there is nothing to back up, and that is not a failure.
    if (::stat(path.c_str(), &st) != 0) return true; // nothing to keep
    std::string bak = path + ".bak";
    ::unlink(bak.c_str());
    // The link shares the old file's data. The rename in SaveDocumentFile replaces only the
    // directory entry of path, so .bak keeps the old contents.
    if (::link(path.c_str(), bak.c_str()) == 0) return true;
    // Where no hard link can be made, the file is copied in 64 KiB pieces. Any short write or
    // failing close makes the result false.
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return false;
    std::FILE* out = std::fopen(bak.c_str(), "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buf[1 << 16];
    std::size_t n;
    bool ok = true;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        if (std::fwrite(buf, 1, n, out) != n) ok = false;
    std::fclose(in);
    if (std::fclose(out) != 0) ok = false;
    return ok;
}

// Declared ahead of the public functions that call it, since it is defined after them.
CLoadResult LoadFile(CGolfDoc& doc, const std::string& path, bool appendMode,
                     std::size_t* countedRounds);

} // namespace

const char* FileStatusMessage(EFileStatus status) {
    switch (status) {
    case EFileStatus::Ok:
        // Ok has no message.
        return "";
    case EFileStatus::CannotOpen:
        return "ファイルを開けません。";
    case EFileStatus::WrongFormat:
        return "ファイル形式が違います。";
    case EFileStatus::NewerVersion:
        return "新バージョンでセーブされたファイルは使えません。\n"
               "新しいプログラムをダウンロードして下さい。";
    case EFileStatus::Damaged:
        return "ファイルが壊れているか、途中で切れています。読み込みを中止しました。";
    case EFileStatus::CannotWrite:
        return "ファイルに書き込めませんでした。";
    case EFileStatus::OutOfMemory:
        return "メモリが足りないため読み込めませんでした。開いていたデータはそのままです。";
    }
    return "";
}

std::string LoadNoticeMessage(const CLoadNotice& notice, std::string_view fileName) {
    const std::string file(fileName);
    switch (notice.what) {
    case ELoadNotice::WhsRoundCount:
        // found is the chunk's round count, and expected is the number of rounds read, as ApplyWhs
        // fills them.
        return file + " のWHSデータ（" + std::to_string(notice.found) +
               "ラウンド分）はスコアデータ（" + std::to_string(notice.expected) +
               "ラウンド）と数が合わないため、読み込みませんでした。";
    case ELoadNotice::WhsDamaged:
        return file + " のWHSデータが壊れているため、読み込みませんでした。";
    case ELoadNotice::WhsOtherLayout:
        return file + " のWHSデータは新しい形式のため、読み込みませんでした。";
    }
    return {};
}

int VersionOfTag(std::string_view tag) {
    // The comparison is exact, so a tag differing in any of its four bytes gives 0.
    for (const auto& v : kVersions)
        if (tag == v.tag) return v.version;
    return 0;
}

CLoadResult LoadDocument(CGolfDoc& doc, std::string_view bytes, bool appendMode) {
    // Reads from bytes already in memory, without counting rounds.
    CReadStream in(bytes);
    return Read(doc, in, appendMode);
}

CLoadResult LoadDocumentFile(CGolfDoc& doc, const std::string& path, bool appendMode) {
    return LoadFile(doc, path, appendMode, nullptr);
}

CLoadResult LoadDocumentFileCountingRounds(CGolfDoc& doc, const std::string& path,
                                           std::size_t& rounds) {
    // Set to 0 first, so any failing load also leaves it at 0.
    rounds = 0;
    // A counting load is never an append and keeps none of the file's rounds.
    return LoadFile(doc, path, false, &rounds);
}

namespace {

CLoadResult LoadFile(CGolfDoc& doc, const std::string& path, bool appendMode,
                     std::size_t* countedRounds) {
    CLoadResult result;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        result.status = EFileStatus::CannotOpen;
        return result;
    }
    struct stat st;
    // Directories and other files that are not regular are refused as unopenable. The size from
    // fstat bounds the stream.
    if (::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        result.status = EFileStatus::CannotOpen;
        return result;
    }
    CReadStream in(f, static_cast<std::uint64_t>(st.st_size));
    result = Read(doc, in, appendMode, countedRounds);
    std::fclose(f);
    return result;
}

} // namespace

namespace {

// The whole file into out; with a sink the buffer is passed on after every round and course.
void WriteDocument(const CGolfDoc& doc, CWriteStream& out) {
    out.Bytes(kDataFileMagic.data(), kDataFileMagic.size());
    // Written files always carry the V130 tag.
    out.Tag("V130");
    // FGL1 comes before SCR1, so a reader has the FGOLF sex when it reads the rounds.
    WriteChunk(out, "FGL1", [&] { doc.fgolf.Write(out); });
    WriteChunk(out, "JGA1", [&] { doc.jga.Write(out); });
    WriteChunk(out, "SCR1", [&] {
        out.ElementCount(static_cast<std::uint32_t>(doc.rounds.size()));
        for (const auto& r : doc.rounds) {
            r.Write(out);
            // With a sink, full buffers are passed on as rounds are written, so the whole file
            // need not be held at once.
            out.FlushIfFull();
        }
    });
    WriteChunk(out, "CRS1", [&] {
        out.ElementCount(static_cast<std::uint32_t>(doc.courses.size()));
        for (const auto& c : doc.courses) {
            c.Write(out);
            out.FlushIfFull();
        }
    });
    WriteChunk(out, "MEM1", [&] { WriteMembers(out, doc.members); });
    WriteChunk(out, "CLB1", [&] { doc.clubs.Write(out); });
    // Only when there is something to keep: a document without these values keeps the bytes
    // it always had.
    if (HasWhsData(doc)) WriteChunk(out, "WHS1", [&] { WriteWhsChunk(out, doc); });
    // The closing chunk has an empty body.
    out.Tag("EOF!");
    out.U32(0);
}

// Bytes passed on to the file in pieces of this size: large enough for few system calls, small
// enough that a save needs little memory beside the document.
constexpr std::size_t kSaveBuffer = 4 << 20;

// Writes the document into the open file fd through one buffer, then the chunk lengths that
// were only known after their bytes had gone. errno is kept in *error on failure.
bool WriteDocumentFile(const CGolfDoc& doc, int fd, int& error) {
    CWriteStream out;
    // The sink reports failure by returning false. The errno from the write, or EIO when none was
    // set, is kept in error.
    out.SetSink(
        [&](std::string_view bytes) {
            if (WriteAll(fd, bytes)) return true;
            error = errno != 0 ? errno : EIO;
            return false;
        },
        kSaveBuffer);
    WriteDocument(doc, out);
    // The last partly filled buffer goes out before any length is patched.
    if (!out.Flush()) return false;
    // Lengths of chunks whose start had already left the buffer are written in place with pwrite,
    // least significant byte first.
    for (const auto& patch : out.LatePatches()) {
        char b[4];
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<char>((patch.value >> (8 * i)) & 0xFF);
        if (::pwrite(fd, b, 4, static_cast<off_t>(patch.pos)) != 4) {
            error = errno != 0 ? errno : EIO;
            return false;
        }
    }
    return true;
}

} // namespace

std::string StoreDocument(const CGolfDoc& doc) {
    // Without a sink, the whole file is built in memory and taken as one string.
    CWriteStream out;
    WriteDocument(doc, out);
    return out.Take();
}

EFileStatus SaveDocumentFile(const CGolfDoc& doc, const std::string& path, int* error) {
    int failure = 0;
    auto fail = [&](int e) {
        // Only the first failure is kept, and a code of 0 becomes EIO, so a failure always has a
        // code.
        if (failure == 0) failure = e != 0 ? e : EIO;
        return false;
    };
    // The temporary file lies beside the target so the rename stays within one file system.
    // mkstemp fills in the six X's and creates the file.
    std::string tmp = path + ".tmpXXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        if (error) *error = errno != 0 ? errno : EIO;
        return EFileStatus::CannotWrite;
    }
    bool ok = true;
    try {
        int writeError = 0;
        // fail returns false, so ok ends false with the first error recorded.
        ok = WriteDocumentFile(doc, fd, writeError) || fail(writeError);
    } catch (const std::bad_alloc&) {
        ok = fail(ENOMEM);
    }
    // The data must reach the disk before the file can take the target's name.
    if (ok && ::fsync(fd) != 0) ok = fail(errno);
    // Keep the permissions of the file being replaced; a new file gets the usual 0666 & umask.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        // The umask can only be read by setting it, so it is set to 0 and put back at once.
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    // close can report a write error that surfaces late, so its failure counts.
    if (::close(fd) != 0 && ok) ok = fail(errno);
    // The backup is made only after the new file is complete, so a failed write never touches the
    // old file or its .bak.
    if (ok && !KeepBackup(path)) ok = fail(errno);
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = fail(errno);
    // On any failure the temporary file is removed, and path still holds what it held before.
    if (!ok) {
        ::unlink(tmp.c_str());
        if (error) *error = failure;
        return EFileStatus::CannotWrite;
    }
    // Make the rename itself durable.
    int dfd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    // Failing to open or sync the folder does not fail the save.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return EFileStatus::Ok;
}

std::string SaveFailureReason(int error) {
    switch (error) {
    case 0:
        // No error gives no reason.
        return {};
    case ENOSPC:
#ifdef EDQUOT
    // EDQUOT is not defined on every platform; where it is, a quota error shares the disk-full
    // message.
    case EDQUOT:
#endif
        return "ディスクの空き容量が足りません。";
    case EACCES:
    case EPERM:
        return "書き込みの権限がありません。";
    case EROFS:
        return "読み取り専用の場所です。";
    case ENOENT:
    case ENOTDIR:
        return "保存先のフォルダがありません。";
    case ENOMEM:
        return "メモリが足りません。";
    default:
        // Other codes use the system's own text for them.
        return std::strerror(error);
    }
}

} // namespace ll

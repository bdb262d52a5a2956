/*
 * Reads records either from a byte view held in memory or from a FILE through a buffer that is
 * refilled as needed. remaining_ counts the bytes of the whole source not yet consumed, and every
 * length and count is checked against it before memory is taken. Every shortfall throws
 * CStreamError. CWriteStream collects output in a string that Flush hands to an optional sink.
 * passed_ counts the bytes already handed over, so that a length patched later either lands in the
 * buffer or is queued.
 */
#include "core/datafile/Stream.h"

#include "core/text/Cp932.h"

#include <algorithm>
#include <cstring>

namespace ll {

namespace {
constexpr std::size_t kFileBuffer = 1 << 20;
} // namespace

// In memory mode the whole view is the buffer and file_ is null, so any Refill throws.
CReadStream::CReadStream(std::string_view bytes)
    : p_(reinterpret_cast<const std::uint8_t*>(bytes.data())), end_(p_ + bytes.size()),
      remaining_(bytes.size()), total_(bytes.size()) {}

CReadStream::CReadStream(std::FILE* file, std::uint64_t fileSize)
    : remaining_(fileSize), total_(fileSize), file_(file) {
    buffer_.resize(kFileBuffer);
    // An empty buffer makes the first read call Refill.
    p_ = end_ = buffer_.data();
}

void CReadStream::Refill(std::size_t n) {
    std::size_t have = static_cast<std::size_t>(end_ - p_);
    // remaining_ still includes the have bytes still buffered.
    if (!file_ || remaining_ < n) throw CStreamError("unexpected end of data");
    // Move what is left to the front, then fill the rest of the buffer.
    if (buffer_.size() < n) buffer_.resize(n);
    std::memmove(buffer_.data(), p_, have);
    std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size() - have, remaining_ - have));
    std::size_t got = std::fread(buffer_.data() + have, 1, want, file_);
    p_ = buffer_.data();
    end_ = p_ + have + got;
    if (have + got < n) throw CStreamError("read error or file shrank");
}

void CReadStream::Bytes(void* dst, std::size_t n) {
    if (n > remaining_) throw CStreamError("unexpected end of data");
    auto* out = static_cast<std::uint8_t*>(dst);
    while (n > 0) {
        // Copying runs in chunks of whatever is buffered, so a large n never grows the buffer.
        if (p_ == end_) Refill(1);
        std::size_t k = std::min<std::size_t>(n, static_cast<std::size_t>(end_ - p_));
        std::memcpy(out, p_, k);
        out += k;
        p_ += k;
        remaining_ -= k;
        n -= k;
    }
}

void CReadStream::Skip(std::uint64_t n) {
    if (n > remaining_) throw CStreamError("unexpected end of data");
    std::uint64_t inBuf = static_cast<std::uint64_t>(end_ - p_);
    if (n <= inBuf) {
        p_ += n;
        remaining_ -= n;
        return;
    }
    n -= inBuf;
    remaining_ -= inBuf;
    p_ = end_;
    // Memory mode cannot get here, since its buffer always holds all of remaining_.
    if (file_) {
        if (std::fseek(file_, static_cast<long>(n), SEEK_CUR) != 0)
            throw CStreamError("seek failed");
    }
    remaining_ -= n;
}

void CReadStream::CheckCount(std::uint64_t count, std::size_t minBytesEach) const {
    if (minBytesEach == 0) minBytesEach = 1;
    // Dividing avoids overflow: with 100 bytes left and 8 per element, counts up to 12 pass.
    if (count > remaining_ / minBytesEach) throw CStreamError("count larger than the data");
}

// A byte below 0xFF is the length. After 0xFF, a 16-bit value follows: 0xFFFE marks UTF-16 and is
// followed by a length in code units, which may not use the marker again. 0xFFFF is followed by a
// 32-bit length, and any other value is the length itself.
std::uint32_t CReadStream::StringLength(bool allowWide, bool& wide) {
    wide = false;
    std::uint8_t b = U8();
    if (b < 0xFF) return b;
    std::uint16_t w = U16();
    if (w == 0xFFFE) {
        if (!allowWide) throw CStreamError("bad string length");
        bool inner = false;
        std::uint32_t units = StringLength(false, inner);
        wide = true;
        return units;
    }
    if (w == 0xFFFF) return U32();
    return w;
}

std::string CReadStream::String() {
    bool wide = false;
    std::uint32_t len = StringLength(true, wide);
    // Wide lengths count 16-bit units, so the length is doubled in 64 bits.
    std::uint64_t bytes = wide ? std::uint64_t(len) * 2 : len;
    if (bytes > remaining_) throw CStreamError("string longer than the data");
    std::string s(static_cast<std::size_t>(bytes), '\0');
    if (bytes) Bytes(s.data(), s.size());
    if (wide) return text::Utf16LeToCp932(s);
    return s;
}

CText CReadStream::Text() {
    bool wide = false;
    std::uint32_t len = StringLength(true, wide);
    if (len == 0) return {};
    if (wide) {
        std::uint64_t bytes = std::uint64_t(len) * 2;
        if (bytes > remaining_) throw CStreamError("string longer than the data");
        std::string s(static_cast<std::size_t>(bytes), '\0');
        Bytes(s.data(), s.size());
        return shared_.Share(text::Utf16LeToCp932(s));
    }
    if (len > remaining_) throw CStreamError("string longer than the data");
    // Sharing needs the whole string contiguous in the buffer. Memory mode always has it, and file
    // mode refills unless the string exceeds the pool's limit.
    if (static_cast<std::size_t>(end_ - p_) < len) {
        if (len > CTextPool::kMaxBytes) {
            // Not buffered and not shared: read straight into a string, the buffer stays as is.
            std::string s(len, '\0');
            Bytes(s.data(), s.size());
            return CText(s);
        }
        Refill(len);
    }
    CText t = shared_.Share(std::string_view(reinterpret_cast<const char*>(p_), len));
    p_ += len;
    remaining_ -= len;
    return t;
}

std::uint32_t CReadStream::ElementCount(std::size_t minBytesEach) {
    std::uint32_t n = U16();
    if (n == 0xFFFF) n = U32();
    CheckCount(n, minBytesEach);
    return n;
}

std::uint32_t CReadStream::NestedCount(std::size_t minBytesEach) {
    std::int32_t n = I32();
    // Nested counts are signed on disk; negatives are rejected before the size check.
    if (n < 0) throw CStreamError("negative count");
    CheckCount(static_cast<std::uint64_t>(n), minBytesEach);
    return static_cast<std::uint32_t>(n);
}

void CWriteStream::String(std::string_view s) {
    std::size_t n = s.size();
    // Short lengths stop below 0xFFFE, so the writer never produces the wide marker; strings are
    // always written narrow.
    if (n < 0xFF) {
        U8(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        U8(0xFF);
        U16(static_cast<std::uint16_t>(n));
    } else {
        U8(0xFF);
        U16(0xFFFF);
        U32(static_cast<std::uint32_t>(n));
    }
    buf_.append(s.data(), n);
}

void CWriteStream::ElementCount(std::uint32_t n) {
    // 0xFFFF itself takes the long form, because it is the escape value.
    if (n < 0xFFFF) {
        U16(static_cast<std::uint16_t>(n));
    } else {
        U16(0xFFFF);
        U32(n);
    }
}

void CWriteStream::PatchU32(std::size_t pos, std::uint32_t v) {
    // pos is an offset in the whole output, and bytes before passed_ have already gone to the
    // sink, so the patch is queued in latePatches_. Otherwise it is written little-endian into the
    // buffer.
    if (pos < passed_) {
        latePatches_.push_back({pos, v});
        return;
    }
    for (std::size_t i = 0; i < 4; ++i)
        buf_[pos - passed_ + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void CWriteStream::SetSink(Sink sink, std::size_t bufferBytes) {
    sink_ = std::move(sink);
    bufferBytes_ = bufferBytes;
    // One buffer for the whole write: a record written after the buffer filled up fits in the
    // slack without the string growing again.
    buf_.reserve(bufferBytes + bufferBytes / 4);
}

bool CWriteStream::Flush() {
    if (!sink_) return true;
    // After the first sink failure later data is dropped but still counted in passed_, keeping
    // offsets consistent, and every later Flush returns false.
    if (!sinkFailed_ && !buf_.empty() && !sink_(buf_)) sinkFailed_ = true;
    passed_ += buf_.size();
    buf_.clear();
    return !sinkFailed_;
}

} // namespace ll

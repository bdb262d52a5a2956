// Little-endian stream primitives of the data file: fixed-size integers, the string form,
// the element count and the nested count. The reader never trusts a stored count or length:
// every one is checked against the bytes left before anything is allocated.
#pragma once

#include "core/text/Text.h"
#include "core/text/TextPool.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ll {

// Thrown when the input ends early or holds a count or length that cannot be right.
class CStreamError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class CReadStream {
  public:
    // Reads from bytes held by the caller (they must outlive the stream).
    explicit CReadStream(std::string_view bytes);
    // Reads from an open file of the given size through a buffer; the file stays the caller's.
    CReadStream(std::FILE* file, std::uint64_t fileSize);

    CReadStream(const CReadStream&) = delete;
    CReadStream& operator=(const CReadStream&) = delete;

    std::uint64_t Remaining() const { return remaining_; }
    std::uint64_t Position() const { return total_ - remaining_; }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Fixed<1>()); }
    std::int8_t I8() { return static_cast<std::int8_t>(Fixed<1>()); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Fixed<2>()); }
    std::int16_t I16() { return static_cast<std::int16_t>(Fixed<2>()); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Fixed<4>()); }
    std::int32_t I32() { return static_cast<std::int32_t>(Fixed<4>()); }

    void Bytes(void* dst, std::size_t n);
    void Skip(std::uint64_t n);

    // The string form: narrow CP932 bytes, or the wide UTF-16 form converted to CP932.
    std::string String();
    // The string form as a text. Equal short texts read by one stream share one block: the
    // names a file repeats round after round are held once.
    CText Text();
    // Element count (uint16, or 0xFFFF and a uint32); checked so that count × minBytesEach
    // does not exceed the bytes left.
    std::uint32_t ElementCount(std::size_t minBytesEach);
    // Nested count (plain int32); negative or too large for the bytes left is damage.
    std::uint32_t NestedCount(std::size_t minBytesEach);

  private:
    template <int N> std::uint32_t Fixed() {
        Need(N);
        std::uint32_t v = 0;
        for (int i = 0; i < N; ++i)
            v |= static_cast<std::uint32_t>(p_[i]) << (8 * i);
        p_ += N;
        remaining_ -= N;
        return v;
    }
    void Need(std::size_t n) {
        if (static_cast<std::size_t>(end_ - p_) < n) Refill(n);
    }
    void Refill(std::size_t n);
    std::uint32_t StringLength(bool allowWide, bool& wide);
    void CheckCount(std::uint64_t count, std::size_t minBytesEach) const;

    const std::uint8_t* p_ = nullptr;
    const std::uint8_t* end_ = nullptr;
    std::uint64_t remaining_ = 0; // bytes not yet consumed, buffered ones included
    std::uint64_t total_ = 0;
    std::FILE* file_ = nullptr;
    std::vector<std::uint8_t> buffer_;
    CTextPool shared_; // short texts read so far
};

class CWriteStream {
  public:
    void U8(std::uint8_t v) { buf_.push_back(static_cast<char>(v)); }
    void I8(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
    void U16(std::uint16_t v) { Le(v, 2); }
    void I16(std::int16_t v) { Le(static_cast<std::uint16_t>(v), 2); }
    void U32(std::uint32_t v) { Le(v, 4); }
    void I32(std::int32_t v) { Le(static_cast<std::uint32_t>(v), 4); }
    void Bytes(const void* src, std::size_t n) { buf_.append(static_cast<const char*>(src), n); }
    void Tag(std::string_view tag4) { buf_.append(tag4.data(), 4); }

    void String(std::string_view s);
    void ElementCount(std::uint32_t n);
    void NestedCount(std::uint32_t n) { U32(n); }

    // Bytes written so far, passed on ones included.
    std::size_t Position() const { return passed_ + buf_.size(); }
    // Overwrites four bytes at pos. Bytes already passed to the sink cannot change here: the
    // patch is kept in LatePatches() for the sink's owner to apply.
    void PatchU32(std::size_t pos, std::uint32_t v);

    // From now on the bytes go to sink in pieces of about bufferBytes instead of piling up
    // here: FlushIfFull passes them on once the buffer holds that much, Flush passes on the
    // rest. The sink returns false when it cannot take them; nothing is passed on after that.
    using Sink = std::function<bool(std::string_view)>;
    void SetSink(Sink sink, std::size_t bufferBytes);
    void FlushIfFull() {
        if (sink_ && buf_.size() >= bufferBytes_) Flush();
    }
    // False when the sink failed, now or before.
    bool Flush();
    struct CPatch {
        std::size_t pos;
        std::uint32_t value;
    };
    const std::vector<CPatch>& LatePatches() const { return latePatches_; }

    // What is held (without a sink: everything written).
    const std::string& Data() const { return buf_; }
    std::string Take() { return std::move(buf_); }

  private:
    void Le(std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            buf_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    std::string buf_;
    std::size_t passed_ = 0; // bytes handed to the sink
    Sink sink_;
    std::size_t bufferBytes_ = 0;
    bool sinkFailed_ = false;
    std::vector<CPatch> latePatches_;
};

} // namespace ll

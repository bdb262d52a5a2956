// An immutable byte text held in one shared, reference-counted heap block. A record keeps its
// names and notes in these: the same course, tee or companion read ten thousand times is one
// block, and a copy of a record costs a count increment per text instead of an allocation.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace ll {

// Holds either no block (the empty text) or one block shared by every copy, and the bytes never
// change after Make, so sharing needs no copy on write. Copies add to an atomic count and moves
// take over the pointer. The last Release frees the block. Read-only string operations go through
// view().
class CText {
  public:
    using size_type = std::size_t;
    using const_iterator = const char*;
    static constexpr size_type npos = std::string_view::npos;

    CText() noexcept = default;
    // Empty input makes no block, which is what lets empty() test for null.
    CText(std::string_view s) : block_(Make(s)) {}
    CText(const std::string& s) : block_(Make(s)) {}
    CText(const char* s) : block_(Make(s)) {}
    CText(const CText& other) noexcept : block_(other.block_) { Retain(); }
    // The source is left as the empty text.
    CText(CText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    ~CText() { Release(block_); }

    CText& operator=(const CText& other) noexcept {
        // Retaining before releasing makes self-assignment harmless: the count cannot reach zero
        // in the Release that follows.
        other.Retain();
        Release(block_);
        block_ = other.block_;
        return *this;
    }
    CText& operator=(CText&& other) noexcept {
        // Without this check, a self-move would release the block and keep a pointer to freed
        // memory.
        if (this != &other) {
            Release(block_);
            block_ = other.block_;
            other.block_ = nullptr;
        }
        return *this;
    }
    // Builds a temporary and move-assigns it, which releases the old block.
    CText& operator=(std::string_view s) { return *this = CText(s); }
    CText& operator=(const std::string& s) { return *this = CText(s); }
    CText& operator=(const char* s) { return *this = CText(s); }

    size_type size() const noexcept { return block_ ? block_->size : 0; }
    size_type length() const noexcept { return size(); }
    // Valid because Make never builds a block for empty input, so any block holds at least one
    // byte.
    bool empty() const noexcept { return block_ == nullptr; }
    // Never null; the bytes are followed by a NUL.
    const char* data() const noexcept { return block_ ? Bytes(block_) : ""; }
    const char* c_str() const noexcept { return data(); }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](size_type i) const noexcept { return data()[i]; }
    char front() const noexcept { return data()[0]; }
    char back() const noexcept { return data()[size() - 1]; }
    void clear() noexcept {
        Release(block_);
        block_ = nullptr;
    }

    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }
    // These implicit conversions let a CText go wherever a string_view or std::string is expected;
    // the std::string conversion copies the bytes.
    operator std::string() const { return str(); }

    size_type find(std::string_view s, size_type pos = 0) const noexcept {
        return view().find(s, pos);
    }
    size_type find(char c, size_type pos = 0) const noexcept { return view().find(c, pos); }
    std::string substr(size_type pos, size_type n = npos) const {
        return std::string(view().substr(pos, n));
    }
    int compare(std::string_view s) const noexcept { return view().compare(s); }
    bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }

    // Heap bytes of the block (0 for the empty text), whether or not others share it.
    size_type BlockBytes() const noexcept { return block_ ? sizeof(CBlock) + size() + 1 : 0; }

    // True when both hold the very same block (or both are empty): equal without a look at
    // the bytes.
    bool SharesWith(const CText& other) const noexcept { return block_ == other.block_; }

    friend bool operator==(const CText& a, const CText& b) noexcept {
        // The same block, or both null, settles equality without reading bytes; otherwise the
        // contents decide, so separately made equal texts compare equal.
        return a.block_ == b.block_ || a.view() == b.view();
    }
    friend bool operator==(const CText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const CText& a, const std::string& b) noexcept {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const CText& a, const char* b) noexcept {
        return a.view() == std::string_view(b);
    }
    friend auto operator<=>(const CText& a, const CText& b) noexcept {
        // Orders bytes as std::string_view does.
        return a.view() <=> b.view();
    }
    friend auto operator<=>(const CText& a, std::string_view b) noexcept { return a.view() <=> b; }
    friend auto operator<=>(const CText& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    friend auto operator<=>(const CText& a, const char* b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    // Joined into a new string, as with std::string.
    friend std::string operator+(const CText& a, std::string_view b) { return Join(a.view(), b); }
    friend std::string operator+(std::string_view a, const CText& b) { return Join(a, b.view()); }
    friend std::string operator+(const CText& a, const CText& b) {
        return Join(a.view(), b.view());
    }
    friend std::string operator+(const CText& a, const std::string& b) { return Join(a.view(), b); }
    friend std::string operator+(const std::string& a, const CText& b) { return Join(a, b.view()); }
    friend std::string operator+(const CText& a, const char* b) { return Join(a.view(), b); }
    friend std::string operator+(const char* a, const CText& b) { return Join(a, b.view()); }

    friend std::ostream& operator<<(std::ostream& os, const CText& t);

  private:
    struct CBlock {
        // Number of CText objects currently holding this block.
        std::atomic<std::uint32_t> refs;
        // Byte count, kept within 32 bits by Make.
        std::uint32_t size;
        // size bytes and a NUL follow
    };

    static CBlock* Make(std::string_view s);
    static std::string Join(std::string_view a, std::string_view b) {
        std::string s;
        s.reserve(a.size() + b.size());
        s.append(a);
        s.append(b);
        return s;
    }
    static const char* Bytes(const CBlock* b) noexcept {
        // The bytes start immediately after the header, in the same allocation.
        return reinterpret_cast<const char*>(b + 1);
    }
    void Retain() const noexcept {
        // A relaxed increment is enough because the caller already holds a reference, so the block
        // cannot be freed meanwhile.
        if (block_) block_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    static void Release(CBlock* b) noexcept {
        // acq_rel makes every owner's earlier use happen before the final Free. Only the owner
        // that takes the count from 1 to 0 frees the block.
        if (b && b->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) Free(b);
    }
    static void Free(CBlock* b) noexcept;

    CBlock* block_ = nullptr;
};

} // namespace ll

template <> struct std::hash<ll::CText> {
    std::size_t operator()(const ll::CText& t) const noexcept {
        // Hashes the bytes, which keeps it consistent with operator==, since that compares
        // contents.
        return std::hash<std::string_view>()(t.view());
    }
};

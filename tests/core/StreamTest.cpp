/*
 * Tests for the binary read and write streams. CWriteStream builds bytes, either in one piece or
 * passed to a sink in chunks. CReadStream reads them back from memory or from a FILE through a
 * refilled buffer. The tests check the variable-length string and count prefixes, the CP932
 * conversion of the wide string form, and that bad counts throw CStreamError before anything is
 * read. They also check that Text() matches String() while sharing equal short texts, and that
 * lengths patched after a sink flush come back as late patches.
 */
#include "core/datafile/Stream.h"

#include <gtest/gtest.h>

using namespace ll;

namespace {
// Serialises one string alone, so the result is just its length prefix followed by its bytes.
std::string Written(const std::string& s) {
    CWriteStream w;
    w.String(s);
    return w.Data();
}
} // namespace

TEST(Stream, StringLengthForms) {
    struct Case {
        std::size_t len;
        std::string prefix;
    };
    // The cases show the prefix forms. A length up to 254 takes one byte. A longer length takes
    // 0xFF and then a 16-bit little-endian length. A length of 65534 or more takes 0xFF, 0xFFFF
    // and then a 32-bit length, for example 70000 = 0x11170 written as 70 11 01 00. A 16-bit value
    // of 65534 (0xFFFE) cannot be used as a length, because 0xFF followed by 0xFFFE opens the wide
    // form.
    const Case cases[] = {
        {0, std::string("\x00", 1)},
        {254, "\xFE"},
        {255, std::string("\xFF\xFF\x00", 3)},
        {65533, "\xFF\xFD\xFF"},
        {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
        {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
    };
    for (const auto& c : cases) {
        std::string text(c.len, 'x');
        std::string bytes = Written(text);
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.len;
        // The prefix is followed by exactly len bytes with no terminator, so reading the string
        // must use up the whole buffer.
        EXPECT_EQ(bytes.size(), c.prefix.size() + c.len) << c.len;
        CReadStream r(bytes);
        EXPECT_EQ(r.String(), text) << c.len;
        EXPECT_EQ(r.Remaining(), 0u);
    }
}

// The wide form's length counts UTF-16 code units, not bytes. Here 2 units means 4 bytes, and
// String() returns them converted to CP932 rather than raw.
TEST(Stream, WideStringFormIsConvertedToCp932) {
    // 0xFF, 0xFFFE, a length of 2 code units, then "aあ" as UTF-16LE.
    const std::string bytes("\xFF\xFE\xFF\x02"
                            "a\x00\x42\x30",
                            8);
    CReadStream r(bytes);
    EXPECT_EQ(r.String(), std::string("a\x82\xA0"));
}

TEST(Stream, ElementCountForms) {
    for (std::uint32_t n : {0u, 1u, 0xFFFEu, 0xFFFFu, 0x12345u}) {
        CWriteStream w;
        w.ElementCount(n);
        // A count below 0xFFFF takes 2 bytes. From 0xFFFF up it takes 6 bytes, so 0xFFFE is the
        // largest count with the short form.
        EXPECT_EQ(w.Data().size(), n < 0xFFFF ? 2u : 6u);
        // The reader checks a count against the bytes left, at 1 byte per element here, so n
        // padding bytes must follow or the read would throw.
        std::string bytes = w.Data() + std::string(n, '\0');
        CReadStream r(bytes);
        EXPECT_EQ(r.ElementCount(1), n);
    }
}

TEST(Stream, CountsAndLengthsAreCheckedAgainstTheBytesLeft) {
    {
        // 0xFFFF opens the long count form, and 0x7FFFFFFF one-byte elements cannot fit in the
        // bytes left.
        const std::string bytes("\xFF\xFF\xFF\xFF\xFF\x7F", 6); // element count 2^31-1
        CReadStream r(bytes);
        EXPECT_THROW(r.ElementCount(1), CStreamError);
    }
    {
        // A nested count is a signed 32-bit value, so a negative one must be rejected rather than
        // used as a size.
        const std::string bytes("\xFF\xFF\xFF\xFF", 4); // nested count -1
        CReadStream r(bytes);
        EXPECT_THROW(r.NestedCount(1), CStreamError);
    }
    {
        const std::string bytes("\x10\x00\x00\x00"
                                "abc",
                                7); // 16 items of 1 byte, 3 left
        CReadStream r(bytes);
        EXPECT_THROW(r.NestedCount(1), CStreamError);
    }
    {
        const std::string bytes("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7); // string of 2 GiB
        CReadStream r(bytes);
        EXPECT_THROW(r.String(), CStreamError);
    }
    {
        // A 32-bit read with only one byte left must throw rather than read past the end.
        CReadStream r(std::string_view("\x01", 1));
        EXPECT_THROW(r.I32(), CStreamError);
    }
}

// 20000 strings of up to 299 bytes make several megabytes, so reads from the file reader cross
// refill points, including in the middle of a prefix or a string.
TEST(Stream, FileReaderCrossesBufferBoundaries) {
    // More than one buffer of strings, read back through the file reader.
    CWriteStream w;
    std::vector<std::string> texts;
    for (int i = 0; i < 20000; ++i)
        texts.push_back(std::string(i % 300, char('a' + i % 26)));
    for (auto& t : texts)
        w.String(t);
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(f);
    std::fwrite(w.Data().data(), 1, w.Data().size(), f);
    std::rewind(f);
    CReadStream r(f, w.Data().size());
    for (auto& t : texts)
        ASSERT_EQ(r.String(), t);
    EXPECT_EQ(r.Remaining(), 0u);
    // Once the file is used up, even a one-byte read throws.
    EXPECT_THROW(r.U8(), CStreamError);
    std::fclose(f);
}

// Text() reads every string form to the same bytes as String(), and throws where it throws.
TEST(Stream, TextReadsWhatStringReads) {
    // Lengths 40 and 41 sit on either side of a size that may matter to Text(). The error cases
    // cover a length beyond the data and a one-byte prefix of 3 followed by only 2 bytes.
    std::vector<std::string> forms;
    for (std::size_t len : {0, 1, 40, 41, 254, 255, 70000})
        forms.push_back(Written(std::string(len, 'x')));
    forms.push_back(std::string("\xFF\xFE\xFF\x02"
                                "a\x00\x42\x30",
                                8));                                 // wide form
    forms.push_back(std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7)); // longer than the data
    forms.push_back(std::string("\x03xy", 3));                       // cut short
    for (const std::string& bytes : forms) {
        CReadStream a(bytes);
        CReadStream b(bytes);
        std::string s;
        // String() decides which forms are errors. Text() must then throw on the same input, or
        // else give the same bytes and consume the same amount.
        try {
            s = a.String();
        } catch (const CStreamError&) {
            EXPECT_THROW(b.Text(), CStreamError);
            continue;
        }
        EXPECT_EQ(b.Text(), s);
        EXPECT_EQ(b.Remaining(), a.Remaining());
    }
}

// Short texts read twice share one block, through the file reader's buffer refills too; long
// ones are read on their own.
TEST(Stream, EqualShortTextsShareOneBlock) {
    // About 6 MB of data: seven short names that repeat, each followed by a fresh 200-byte text.
    // Matching occurrences therefore lie far apart in the file.
    CWriteStream w;
    const std::string longText(200, 'n');
    for (int i = 0; i < 30000; ++i) {
        w.String("course " + std::to_string(i % 7));
        w.String(longText);
    }
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(f);
    std::fwrite(w.Data().data(), 1, w.Data().size(), f);
    std::rewind(f);
    CReadStream r(f, w.Data().size());
    std::vector<CText> first;
    CText previousLong;
    // From i = 7 on, each short text must share storage with the first one read of the same value,
    // even after many buffer refills.
    for (int i = 0; i < 30000; ++i) {
        CText t = r.Text();
        ASSERT_EQ(t, "course " + std::to_string(i % 7));
        if (i < 7)
            first.push_back(t);
        else
            ASSERT_TRUE(t.SharesWith(first[static_cast<std::size_t>(i % 7)])) << i;
        CText n = r.Text();
        ASSERT_EQ(n, longText);
        // Long texts are read into their own storage, so two equal 200-byte texts in a row still
        // do not share.
        ASSERT_FALSE(n.SharesWith(previousLong));
        previousLong = n;
    }
    EXPECT_EQ(r.Remaining(), 0u);
    std::fclose(f);
}

// Written through a small sink buffer, with lengths patched after their bytes were passed on,
// the bytes (late patches applied) are the same as those written in one piece; a sink that
// fails is not called again.
TEST(Stream, SinkPassesTheSameBytesAndKeepsLatePatches) {
    // Each chunk writes a tag, a 4-byte length placeholder and a body, then patches the
    // placeholder with the body's size, which is measured from Position() and not from the buffer.
    auto write = [](CWriteStream& w) {
        for (int chunk = 0; chunk < 3; ++chunk) {
            w.Tag("ABCD");
            w.U32(0);
            const std::size_t start = w.Position();
            for (int i = 0; i < 500 * (chunk + 1); ++i) {
                w.String(std::string(i % 40, char('a' + i % 26)));
                w.I16(static_cast<std::int16_t>(-i));
                // Gives the sink a chance to take the buffered bytes mid-chunk. By the time
                // PatchU32 runs, the placeholder may already have been passed on.
                w.FlushIfFull();
            }
            w.PatchU32(start - 4, static_cast<std::uint32_t>(w.Position() - start));
        }
    };
    CWriteStream whole;
    write(whole);

    std::string passed;
    int calls = 0;
    CWriteStream w;
    // With a 1000-byte sink buffer, the roughly 90 KB of output must reach the sink in many calls,
    // which the test checks as more than 10.
    w.SetSink(
        [&](std::string_view bytes) {
            ++calls;
            passed += bytes;
            return true;
        },
        1000);
    write(w);
    ASSERT_TRUE(w.Flush());
    EXPECT_GT(calls, 10);
    EXPECT_FALSE(w.LatePatches().empty());
    EXPECT_EQ(w.Position(), whole.Data().size());
    // A patch whose bytes were already passed on is kept as a position and value. Writing the
    // value little-endian at that position gives the bytes of the one-piece write.
    for (const auto& p : w.LatePatches())
        for (int i = 0; i < 4; ++i)
            passed[p.pos + i] = static_cast<char>((p.value >> (8 * i)) & 0xFF);
    EXPECT_EQ(passed, whole.Data());

    calls = 0;
    // After the sink returns false for the first time, the stream does not call it again, and
    // Flush reports the failure.
    CWriteStream failing;
    failing.SetSink(
        [&](std::string_view) {
            ++calls;
            return false;
        },
        100);
    write(failing);
    EXPECT_FALSE(failing.Flush());
    EXPECT_EQ(calls, 1);
}

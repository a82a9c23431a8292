// Raw binary and Intel HEX image parsers: HEX files made by srecord's
// srec_cat read back to the same bytes, files we write read by srec_cat to
// the same bytes, the layout rules of gaps and extended addresses, and
// malformed records refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <string>

#include "dormant/image_parser.h"
#include "image_checks/tool_run.h"

namespace {

using vl::test::runTool;
using vl::test::shellQuote;

// The step of 31 alone repeats every 256 bytes; the i >> 9 term shifts the values by one every
// 512, so data put 512 bytes out of place doesn't match by chance: v[512] is seed + 1, not seed.
std::vector<uint8_t> pattern(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = uint8_t(seed + i * 31 + (i >> 9));
    return v;
}

// Test-side HEX writer: one record from its fields, checksum computed here.
std::string record(uint8_t type, uint16_t address, const std::vector<uint8_t>& data) {
    char buf[16];
    std::string line = ":";
    // The checksum covers count, both address bytes, type and data, and makes the whole record sum
    // to zero modulo 256. One byte 0x41 at address 0 sums to 0x42, so the checksum is BE. At most
    // 255 bytes fit, as the count has two digits.
    unsigned sum = unsigned(data.size()) + (address >> 8) + (address & 0xFF) + type;
    std::snprintf(buf, sizeof buf, "%02X%04X%02X", unsigned(data.size()), address, type);
    line += buf;
    for (uint8_t b : data) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        line += buf;
        sum += b;
    }
    // The outer mask matters when the sum is already a multiple of 256: 0x100 would print three
    // digits, and the right checksum is 00.
    std::snprintf(buf, sizeof buf, "%02X", (0x100 - (sum & 0xFF)) & 0xFF);
    return line + buf + "\n";
}
// Type 4 gives the upper 16 address bits: 0x0800 makes the base 0x08000000.
std::string linear(uint16_t upper) { return record(4, 0, {uint8_t(upper >> 8), uint8_t(upper)}); }
// Type 2 gives a base in units of 16 bytes: 0x1000 makes it 0x10000.
std::string segment(uint16_t seg) { return record(2, 0, {uint8_t(seg >> 8), uint8_t(seg)}); }
const std::string kEnd = ":00000001FF\n";

// Writes `text` and reads it through the HEX parser's record of operations.
struct HexRead {
    parser_err result = PARSER_SYSTEM_ERROR;
    std::vector<uint8_t> bytes;
};

// Walks the whole life of a parser: create, open, size, read until a length of 0, close. Format
// errors come back from open, before anything is read, and close is called after a failed open as
// well, since the state was already created.
HexRead readHexFile(const std::string& path) {
    HexRead out;
    void* st = hex_parser.create();
    out.result = hex_parser.open(st, path.c_str(), false);
    if (out.result == PARSER_OK) {
        out.bytes.resize(hex_parser.size(st));
        std::size_t at = 0;
        for (;;) {
            unsigned int len = 100;  // odd chunks, to exercise the read position
            uint8_t chunk[100];
            EXPECT_EQ(hex_parser.read(st, chunk, &len), PARSER_OK);
            if (len == 0) break;
            EXPECT_LE(at + len, out.bytes.size());
            if (at + len > out.bytes.size()) break;
            std::copy(chunk, chunk + len, out.bytes.begin() + long(at));
            at += len;
        }
        EXPECT_EQ(at, out.bytes.size());
    }
    hex_parser.close(st);
    return out;
}

HexRead readHexText(const std::string& text) {
    vl::test::TempDir dir;
    const auto path = dir.path("in.hex");
    vl::test::writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
    return readHexFile(path.string());
}

// Builds the expected image of two pieces, with 0xFF for addresses that no record covers. An empty
// first piece gives a leading gap.
std::vector<uint8_t> withGap(std::vector<uint8_t> a, std::size_t gap, const std::vector<uint8_t>& b) {
    a.insert(a.end(), gap, 0xFF);
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- against srec_cat --------------------------------------------------------

TEST(HexParser, ReadsSrecCatOutputBackToTheSameBytes) {
    struct Case {
        std::size_t size;
        const char* extra;  // srec_cat output options
    };
    // The two largest sizes cross a 64 KB boundary, so srec_cat has to write further address
    // records. 255 is the largest count that one record can hold.
    for (const Case c : {Case{1, ""}, Case{16, ""}, Case{1000, "-Output_Block_Size 32"}, Case{70000, ""},
                         Case{200000, "-Output_Block_Size 255"}}) {
        SCOPED_TRACE(c.size);
        vl::test::TempDir dir;
        const auto data = pattern(c.size, uint8_t(c.size));
        vl::test::writeFile(dir.path("in.bin"), data);
        const auto r = runTool("srec_cat " + shellQuote(dir.path("in.bin")) + " -binary -offset 0x08000000 -o " +
                               shellQuote(dir.path("out.hex")) + " -intel " + c.extra);
        ASSERT_EQ(r.status, 0) << r.output;
        const auto got = readHexFile(dir.path("out.hex"));
        ASSERT_EQ(got.result, PARSER_OK);
        // The offset of 0x08000000 must not appear as a gap: the first extended address becomes
        // the base of the image.
        EXPECT_EQ(got.bytes, data);
    }
}

TEST(HexParser, SegmentAddressedSrecCatOutputReadsBack) {
    vl::test::TempDir dir;
    const auto data = pattern(3000, 9);
    vl::test::writeFile(dir.path("in.bin"), data);
    // Three address bytes make srec_cat write segment records, type 2, instead of linear ones;
    // 0x20000 is segment 0x2000.
    const auto r = runTool("srec_cat " + shellQuote(dir.path("in.bin")) + " -binary -offset 0x20000 -o " +
                           shellQuote(dir.path("out.hex")) + " -intel --address-length=3");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto got = readHexFile(dir.path("out.hex"));
    ASSERT_EQ(got.result, PARSER_OK);
    EXPECT_EQ(got.bytes, data);
}

// HEX files we write (with holes and two linear segments) are read by
// srec_cat, holes filled with 0xFF, to the bytes our parser gives.
TEST(HexParser, FilesWeWriteReadTheSameInSrecCat) {
    // Relative to 0x08000000, a takes 0 to 0x2F, b takes 0x100 to 0x113, and c starts at 0x10010,
    // in the second linear segment.
    const auto a = pattern(48, 1), b = pattern(20, 2), c = pattern(300, 3);
    std::string text = linear(0x0800);
    for (std::size_t i = 0; i < a.size(); i += 16)
        text += record(0, uint16_t(i), std::vector<uint8_t>(a.begin() + long(i), a.begin() + long(i + 16)));
    text += record(0, 0x0100, b);
    text += linear(0x0801);
    for (std::size_t i = 0; i < c.size(); i += 100)
        text += record(0, uint16_t(0x10 + i), std::vector<uint8_t>(c.begin() + long(i), c.begin() + long(i + 100)));
    text += kEnd;

    vl::test::TempDir dir;
    const auto hex = dir.path("ours.hex");
    vl::test::writeFile(hex, std::vector<uint8_t>(text.begin(), text.end()));
    // The gaps are 0x100 - 48 = 208 bytes and 0x10010 - 0x114 = 65276 bytes; with the pieces of
    // 48, 20 and 300 that makes 65852.
    const auto expected = withGap(withGap(a, 0x100 - 48, b), 0x10000 + 0x10 - 0x114, c);
    const auto r = runTool("srec_cat " + shellQuote(hex) + " -intel -offset -0x08000000 -fill 0xFF 0 " +
                           std::to_string(expected.size()) + " -o " + shellQuote(dir.path("x.bin")) + " -binary");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto fromSrec = vl::test::readFile(dir.path("x.bin"));
    const auto ours = readHexFile(hex);
    ASSERT_EQ(ours.result, PARSER_OK);
    EXPECT_EQ(ours.bytes, fromSrec);
    EXPECT_EQ(ours.bytes, expected);
}

// The raw binary parser writes a file that srec_cat reads as binary; its HEX
// form reads back through our HEX parser to the same bytes.
TEST(BinaryParser, WrittenFileReadBySrecCat) {
    vl::test::TempDir dir;
    const auto data = pattern(5000, 7);
    const auto path = dir.path("flash.bin");
    void* st = binary_parser.create();
    ASSERT_EQ(binary_parser.open(st, path.c_str(), true), PARSER_OK);
    for (std::size_t at = 0; at < data.size(); at += 256)
        ASSERT_EQ(binary_parser.write(st, data.data() + at, unsigned(std::min<std::size_t>(256, data.size() - at))),
                  PARSER_OK);
    EXPECT_EQ(binary_parser.size(st), data.size());
    unsigned int len = 4;
    uint8_t buf[4];
    EXPECT_EQ(binary_parser.read(st, buf, &len), PARSER_WRITE_ONLY);
    // Closed before srec_cat opens the file, so that all data written has reached it.
    binary_parser.close(st);

    const auto r = runTool("srec_cat " + shellQuote(path) + " -binary -offset 0x08000000 -o " +
                           shellQuote(dir.path("x.hex")) + " -intel");
    ASSERT_EQ(r.status, 0) << r.output;
    const auto back = readHexFile(dir.path("x.hex"));
    ASSERT_EQ(back.result, PARSER_OK);
    EXPECT_EQ(back.bytes, data);
    EXPECT_EQ(vl::test::readFile(path), data);
}

// --- layout rules --------------------------------------------------------------

TEST(HexParser, LayoutOfGapsAndExtendedAddresses) {
    const auto s16 = pattern(16, 5), t16 = pattern(16, 6);
    struct Case {
        const char* what;
        std::string text;
        std::vector<uint8_t> bytes;
        uint32_t base;
    };
    // The base is the first extended address, or 0 when data comes before any; bytes are placed
    // relative to it and holes hold 0xFF. In the last case 16 bytes at 0xFFF8 end at 0x10008, and
    // the next record lies at 0x10010, which leaves a gap of 8.
    const std::vector<Case> cases = {
        {"first record at 0x10", record(0, 0x10, s16) + kEnd, withGap({}, 16, s16), 0},
        {"records at 0 and 0x20", record(0, 0, s16) + record(0, 0x20, t16) + kEnd, withGap(s16, 16, t16), 0},
        {"linear base", linear(0x0800) + record(0, 0, s16) + kEnd, s16, 0x08000000},
        {"next linear pads to 64K", linear(0x0800) + record(0, 0, s16) + linear(0x0801) + record(0, 0, t16) + kEnd,
         withGap(s16, 65536 - 16, t16), 0x08000000},
        {"segment base", segment(0x1000) + record(0, 4, s16) + kEnd, withGap({}, 4, s16), 0x10000},
        {"no end record", record(0, 0, s16), s16, 0},
        {"stops at the end record", record(0, 0, s16) + kEnd + "garbage", s16, 0},
        {"CR LF lines", "\r\n" + record(0, 0, s16) + "\r\n" + kEnd, s16, 0},
        {"lower-case digits", ":0100000041be\n", {0x41}, 0},
        {"start address records skipped",
         record(0, 0, s16) + record(5, 0, {8, 0, 1, 0x41}) + record(3, 0, {0, 0, 0, 0}) + kEnd, s16, 0},
        {"empty file", "", {}, 0},
        {"record running past its segment",
         linear(0x0800) + record(0, 0xFFF8, s16) + linear(0x0801) + record(0, 0x10, t16) + kEnd,
         withGap(withGap({}, 0xFFF8, s16), 8, t16), 0x08000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vl::HexImage image;
        ASSERT_EQ(vl::hex_parse(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size(), image), PARSER_OK);
        EXPECT_EQ(image.bytes, c.bytes);
        EXPECT_EQ(image.base, c.base);
    }
}

TEST(HexParser, MalformedRecordsAreRefused) {
    const auto s16 = pattern(16, 5);
    std::string badSum = record(0, 0, s16);
    // The last character is the newline, so this alters the final checksum digit: 18 becomes 19,
    // still valid hex, and only the sum is wrong.
    badSum[badSum.size() - 2] ^= 1;
    struct Case {
        const char* what;
        std::string text;
    };
    // Records must come in ascending order without overlap, across segments too: 32 bytes at
    // 0xFFF0 end at 0x10010, so the next segment's record at 0x1000F is one byte too low. An
    // address record must carry exactly two bytes, and a blank or a sign is no digit even where a
    // number reader might accept it.
    const std::vector<Case> cases = {
        {"wrong checksum", badSum},
        {"blank between records", record(0, 0, s16) + " " + kEnd},
        {"blank inside a record", ":01 000000FF\n"},
        {"sign where a digit belongs", ":+1000000041BE\n"},
        {"stray character", "x" + kEnd},
        {"short header", ":0000"},
        {"data cut short", ":10000000000102\n"},
        {"missing checksum", ":0100000041"},
        {"extended address below the base", linear(0x0800) + record(0, 0, s16) + linear(0x07FF) + kEnd},
        {"next segment overlapping a long record",
         linear(0x0800) + record(0, 0xFFF0, pattern(32, 1)) + linear(0x0801) + record(0, 0x0F, {1})},
        {"record below the next address", record(0, 0x10, s16) + record(0, 0x08, s16)},
        {"overlapping record", record(0, 0, s16) + record(0, 0x0F, s16)},
        {"address record of one byte", record(4, 0, {0x08})},
        {"address record of three bytes", record(4, 0, {0x08, 0, 0})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vl::HexImage image;
        EXPECT_EQ(vl::hex_parse(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size(), image),
                  PARSER_BAD_FILE);
        EXPECT_EQ(readHexText(c.text).result, PARSER_BAD_FILE);
    }
}

TEST(HexParser, HugeAddressJumpsAreRefusedWithoutAllocating) {
    // Data at 0 with no base, then a linear address of 0xFFFF0000: the gap
    // would be 4 GB. And a single segment far past the limit.
    const std::vector<std::string> texts = {
        record(0, 0, {1}) + linear(0xFFFF) + record(0, 0, {2}),
        record(0, 0, {1}) + linear(uint16_t((vl::kHexMaxImageSize >> 16) + 1)),
        linear(0x0800) + linear(0x0900) + record(0, 0, {1}),
    };
    for (const auto& t : texts) {
        vl::HexImage image;
        EXPECT_EQ(vl::hex_parse(reinterpret_cast<const uint8_t*>(t.data()), t.size(), image), PARSER_BAD_FILE);
        // Capacity, not size, shows whether memory was reserved before the jump was refused.
        EXPECT_LE(image.bytes.capacity(), vl::kHexMaxImageSize);
    }
    // Exactly at the limit is still an image.
    const std::string atLimit =
        linear(0) + linear(uint16_t((vl::kHexMaxImageSize >> 16) - 1)) + record(0, 0xFFFF, {0xAB});
    vl::HexImage image;
    ASSERT_EQ(vl::hex_parse(reinterpret_cast<const uint8_t*>(atLimit.data()), atLimit.size(), image), PARSER_OK);
    // linear(0) fixes the base, or the next address record would become the base itself. The byte
    // at 0xFFFF of the last 64 KB segment has offset limit - 1, which makes the size exactly the
    // limit.
    EXPECT_EQ(image.bytes.size(), vl::kHexMaxImageSize);
    EXPECT_EQ(image.bytes.back(), 0xAB);
}

TEST(HexParser, DataPastTheTopOfTheAddressSpaceIsRefused) {
    // Linear base 0xFFFF0000: a record at 0xFFF0 may reach 0xFFFFFFFF but not
    // run past it (it would wrap to address 0 in a 32-bit address).
    struct Case {
        const char* what;
        std::size_t count;
        parser_err result;
    };
    // 0xFFFF0000 + 0xFFF0 leaves 16 addresses up to 0xFFFFFFFF, so a 17th byte has none.
    for (const Case& c : {Case{"ends on the last address", 16, PARSER_OK}, Case{"one byte past", 17, PARSER_BAD_FILE},
                          Case{"32 bytes", 32, PARSER_BAD_FILE}}) {
        SCOPED_TRACE(c.what);
        const std::string t = linear(0xFFFF) + record(0, 0xFFF0, pattern(c.count, 7)) + kEnd;
        vl::HexImage image;
        EXPECT_EQ(vl::hex_parse(reinterpret_cast<const uint8_t*>(t.data()), t.size(), image), c.result);
        if (c.result == PARSER_OK) {
            EXPECT_EQ(uint64_t(image.base) + image.bytes.size(), uint64_t(1) << 32);
        }
    }
    // The same past a segment base that lies below the record's own linear base.
    const std::string later = linear(0xFFFE) + record(0, 0, {1}) + linear(0xFFFF) + record(0, 0xFFFF, {2, 3});
    vl::HexImage image;
    EXPECT_EQ(vl::hex_parse(reinterpret_cast<const uint8_t*>(later.data()), later.size(), image), PARSER_BAD_FILE);
}

// --- parser records and the raw binary parser ---------------------------------

TEST(ParserRecords, NamesModesAndChoice) {
    EXPECT_STREQ(binary_parser.name, "Raw BINARY");
    EXPECT_STREQ(hex_parser.name, "Intel HEX");

    void* st = hex_parser.create();
    // HEX files can only be read: opening for write fails, and so does a write afterwards.
    EXPECT_EQ(hex_parser.open(st, "/nonexistent.hex", true), PARSER_READ_ONLY);
    EXPECT_EQ(hex_parser.write(st, "x", 1), PARSER_READ_ONLY);
    hex_parser.close(st);
    st = hex_parser.create();
    EXPECT_EQ(hex_parser.open(st, "/nonexistent/in.hex", false), PARSER_SYSTEM_ERROR);
    hex_parser.close(st);

    st = binary_parser.create();
    // A missing input is PARSER_BAD_FILE here but PARSER_SYSTEM_ERROR in the HEX parser, and an
    // output that can't be created is PARSER_SYSTEM_ERROR; code that tells errors apart must allow
    // for both.
    EXPECT_EQ(binary_parser.open(st, "/nonexistent/in.bin", false), PARSER_BAD_FILE);
    binary_parser.close(st);
    st = binary_parser.create();
    EXPECT_EQ(binary_parser.open(st, "/nonexistent/out.bin", true), PARSER_SYSTEM_ERROR);
    binary_parser.close(st);

    // The extension decides, whatever its case, unless one of the two flags is set or the name is
    // a dash for standard input; those choose binary. The last name, "hex", has no dot and so no
    // extension.
    EXPECT_EQ(image_parser_for("fw.hex", false, false), &hex_parser);
    EXPECT_EQ(image_parser_for("FW.IHX", false, false), &hex_parser);
    EXPECT_EQ(image_parser_for("fw.hex", true, false), &binary_parser);
    EXPECT_EQ(image_parser_for("fw.hex", false, true), &binary_parser);
    EXPECT_EQ(image_parser_for("-", false, false), &binary_parser);
    EXPECT_EQ(image_parser_for("fw.bin", false, false), &binary_parser);
    EXPECT_EQ(image_parser_for("hex", false, false), &binary_parser);
}

TEST(BinaryParser, ReadsNamedFileWithItsSizeAndAPartLastBlock) {
    vl::test::TempDir dir;
    const auto data = pattern(300, 4);
    vl::test::writeFile(dir.path("a.bin"), data);
    void* st = binary_parser.create();
    ASSERT_EQ(binary_parser.open(st, dir.path("a.bin").c_str(), false), PARSER_OK);
    EXPECT_EQ(binary_parser.size(st), 300u);
    EXPECT_EQ(binary_parser.write(st, "x", 1), PARSER_READ_ONLY);
    std::vector<uint8_t> got;
    // 300 bytes arrive as 256, then 44, then a length of 0 for the end. The refused write above
    // must not have moved the read position.
    for (;;) {
        uint8_t buf[256];
        unsigned int len = sizeof buf;
        ASSERT_EQ(binary_parser.read(st, buf, &len), PARSER_OK);
        if (len == 0) break;
        got.insert(got.end(), buf, buf + len);
    }
    EXPECT_EQ(got, data);
    binary_parser.close(st);
}

// Standard input: size 0, and the end of input at the first byte gives 0.
TEST(BinaryParser, DashReadsStandardInput) {
    vl::test::TempDir dir;
    // Keeps the real standard input, since dup2 below replaces descriptor 0 for the whole process;
    // it is put back after the loop.
    const int saved = ::dup(STDIN_FILENO);
    ASSERT_GE(saved, 0);
    for (const auto& content : {std::vector<uint8_t>{}, pattern(10, 1)}) {
        vl::test::writeFile(dir.path("stdin"), content);
        const int fd = ::open(dir.path("stdin").c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        ::dup2(fd, STDIN_FILENO);
        ::close(fd);
        void* st = binary_parser.create();
        ASSERT_EQ(binary_parser.open(st, "-", false), PARSER_OK);
        // The length of standard input is not known ahead, so the size is 0 even when 10 bytes
        // follow.
        EXPECT_EQ(binary_parser.size(st), 0u);
        uint8_t buf[64];
        unsigned int len = sizeof buf;
        EXPECT_EQ(binary_parser.read(st, buf, &len), PARSER_OK);
        EXPECT_EQ(std::vector<uint8_t>(buf, buf + len), content);
        binary_parser.close(st);  // leaves standard input open
        // F_GETFD returns -1 for a closed descriptor, so this proves that close spared standard
        // input.
        EXPECT_NE(::fcntl(STDIN_FILENO, F_GETFD), -1);
    }
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
}

}  // namespace

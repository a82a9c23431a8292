// Firmware image container checks: valid images from a test-side builder,
// digests cross-checked with `openssl dgst -md5`, every refusal and its
// message, and the header rules per product.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "image_checks/image_builder.h"
#include "image_checks/tool_run.h"
#include "update/engine/image_checks.h"

namespace {

using vl::test::buildImage;
using vl::test::SectionSpec;

// Digest from the checks' own routine. Images built with it would pass even if that routine were
// wrong in a consistent way, so the ImageMd5 tests and AcceptsImagesDigestedByOpenssl tie it to
// openssl.
std::array<uint8_t, 16> ourMd5(const std::vector<uint8_t>& data) {
    std::array<uint8_t, 16> d{};
    vl::fw_md5(data.data(), data.size(), d.data());
    return d;
}

// Repeatable section data. The `i >> 8` term shifts each 256-byte stretch by one; without it the
// bytes would repeat every 256, since 7 * 256 is 0 modulo 256, and a read from the wrong block
// could go unnoticed.
std::vector<uint8_t> pattern(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = uint8_t(seed + i * 7 + (i >> 8));
    return v;
}

// Runs the loader on bytes written to a file; keeps result, message, buffer.
struct LoadOutcome {
    // The whole file's size when the image passes, 0 when it is refused.
    std::size_t result = 0;
    std::string message;
    // True when the loader left a non-null pointer, which a refusal must not do.
    bool bufferHandedOver = false;
    bool bufferMatchesFile = false;
};

// Placed in the message buffer before the load, so that a passing load can be shown to write no
// message.
constexpr const char* kUntouched = "untouched";

// Writes the bytes to a temporary file, loads them for `product` and gathers all that the caller
// can observe. The buffer is compared and released here, so the outcome holds no pointer.
LoadOutcome loadImage(const std::vector<uint8_t>& bytes, uint32_t product) {
    vl::test::TempDir dir;
    const auto path = dir.path("fw.img");
    vl::test::writeFile(path, bytes);
    char message[kFwMessageSize];
    std::snprintf(message, sizeof message, "%s", kUntouched);
    // With a null start, a loader that forgot to clear the pointer on refusal would look correct.
    uint8_t* image = reinterpret_cast<uint8_t*>(1);  // must be overwritten
    LoadOutcome out;
    out.result = fw_image_load_check(path.c_str(), &image, message, product);
    out.message = message;
    out.bufferHandedOver = image != nullptr;
    // Has to come before the free. The null test comes first because a refused image leaves
    // nothing to compare.
    out.bufferMatchesFile = image && std::memcmp(image, bytes.data(), bytes.size()) == 0;
    // Also reached with null after a refusal, so the tests rely on the free function accepting it.
    fw_image_free(image);
    return out;
}

// `size` is the full file length, header and tables included, not the sum of the section lengths.
void expectPasses(const LoadOutcome& o, std::size_t size) {
    EXPECT_EQ(o.result, size);
    EXPECT_EQ(o.message, kUntouched);
    EXPECT_TRUE(o.bufferMatchesFile);
}

void expectRefused(const LoadOutcome& o, const std::string& message = "Firmware corrupted") {
    EXPECT_EQ(o.result, 0u);
    EXPECT_EQ(o.message, message);
    EXPECT_FALSE(o.bufferHandedOver);
}

// The header id and the product that decides the layout are separate, so an image can carry one id
// and be laid out for another product, as in FixedProduct4210Variant with id 0 and the layout of
// 0x4210.
std::vector<uint8_t> simpleImage(uint32_t productId, uint32_t layoutProduct, std::vector<SectionSpec> sections,
                                 const std::string& name = "FW1.0.0") {
    return buildImage(name, productId, vl::fw_is_extended_layout(layoutProduct), sections, ourMd5);
}

// --- MD5 against openssl -------------------------------------------------

std::array<uint8_t, 16> opensslMd5(const std::vector<uint8_t>& data) {
    vl::test::TempDir dir;
    const auto path = dir.path("section.bin");
    vl::test::writeFile(path, data);
    // With -r openssl prints the digest first, so the first 32 characters of the output are its 16
    // bytes in hex.
    const auto r = vl::test::runTool("openssl dgst -md5 -r " + vl::test::shellQuote(path.string()));
    EXPECT_EQ(r.status, 0) << r.output;
    const auto bytes = vl::test::fromHex(r.output.substr(0, 32));
    std::array<uint8_t, 16> d{};
    // Output that does not decode to 16 bytes leaves the digest all zero, and the comparison in
    // the calling test then fails instead of reading past the end.
    if (bytes.size() == 16) std::copy(bytes.begin(), bytes.end(), d.begin());
    return d;
}

TEST(ImageMd5, MatchesOpensslAcrossBlockBoundaries) {
    // MD5 works on 64-byte blocks and appends at least one padding byte and an 8-byte length. 55
    // bytes still fit one block (55 + 1 + 8 = 64), 56 need a second; 63, 64 and 65 lie around the
    // block edge itself.
    for (std::size_t n : {0u, 1u, 55u, 56u, 63u, 64u, 65u, 1000u, 70000u}) {
        const auto data = pattern(n, uint8_t(n));
        EXPECT_EQ(ourMd5(data), opensslMd5(data)) << "length " << n;
    }
}

TEST(ImageMd5, ContextFedInPiecesGivesTheSameDigest) {
    const auto data = pattern(5000, 3);
    fw_md5_context ctx;
    fw_md5_init(ctx);
    // 333 is 5 * 64 + 13, so pieces end inside a block and the context must carry the rest over.
    // 5000 bytes make 15 full pieces and a last one of 5.
    for (std::size_t at = 0; at < data.size(); at += 333)
        fw_md5_update(ctx, data.data() + at, std::min<std::size_t>(333, data.size() - at));
    // An update of no bytes with a null pointer must leave the digest unchanged.
    fw_md5_update(ctx, nullptr, 0);
    std::array<uint8_t, 16> d{};
    fw_md5_final(d.data(), ctx);
    EXPECT_EQ(d, ourMd5(data));
}

// An image whose digests openssl computed passes, in both layouts.
TEST(ImageLoad, AcceptsImagesDigestedByOpenssl) {
    for (uint32_t product : {0x3210u, 0x2030u, 0x6A86u, 0x4510u}) {
        // Uneven lengths put the later sections at unaligned offsets. In the ordinary layout the
        // tables end at 36 + 32 * 3 = 132, so the sections start at 132, 432 and 4529; the
        // extended table moves each of them up by 312 * 3 = 936.
        const std::vector<SectionSpec> sections = {
            {pattern(300, 1), 1, 10}, {pattern(4097, 2), 2, 11}, {pattern(17, 9), 3, 12}};
        const auto bytes = buildImage("v1.0", product, vl::fw_is_extended_layout(product), sections, opensslMd5);
        SCOPED_TRACE(product);
        expectPasses(loadImage(bytes, product), bytes.size());
    }
}

// --- table bounds ----------------------------------------------------------

TEST(ImageLoad, SectionCountZeroOrNegativePassesUnexamined) {
    for (int32_t count : {0, -1, INT32_MIN}) {
        // The table entry is garbage; it must not be read.
        SectionSpec bad{pattern(8, 1)};
        bad.offset = 0xFFFFFFF0u;
        // The override changes only the count word at offset 32. The record and its 8 data bytes
        // are still written, so the load must return the full 36 + 32 + 8 = 76 bytes.
        const auto bytes = buildImage("x", 0x2030, false, {bad}, ourMd5, count);
        SCOPED_TRACE(count);
        expectPasses(loadImage(bytes, 0x2030), bytes.size());
    }
}

TEST(ImageLoad, ZeroLengthSectionNeedsTheDigestOfNoBytes) {
    // The section starts at 68, which is also the end of the file, and has length 0.
    expectPasses(loadImage(simpleImage(0x2030, 0x2030, {SectionSpec{{}}}), 0x2030), 36 + 32);
    SectionSpec wrong{{}};
    // The digest of a single zero byte: an empty section is still compared, not skipped.
    wrong.digest = ourMd5({0});
    expectRefused(loadImage(simpleImage(0x2030, 0x2030, {wrong}), 0x2030));
}

struct BoundsCase {
    const char* what;
    // Sets overrides on a section that already has its 100 data bytes. The overrides change only
    // what the tables claim, so the file keeps its size.
    std::function<void(SectionSpec&, std::size_t fileSize)> edit;
    bool passes;
};

// The file is 168 bytes with its data at 68. A length of 101 ends at 169 and is refused; an empty
// section may start at 168 but not at 169. In the wrapping case 0xFFFFFFF0 + 0x20 is 0x10 in 32
// bits, which would seem to lie inside the file, so the sum must not be taken in 32 bits.
TEST(ImageLoad, SectionBoundsAgainstTheFileEnd) {
    // clang-format off
    const std::vector<BoundsCase> cases = {
        {"ends exactly at the end", [](SectionSpec&, std::size_t) {}, true},
        {"one byte beyond", [](SectionSpec& s, std::size_t) { s.length = uint32_t(s.data.size() + 1); }, false},
        {"offset past the end", [](SectionSpec& s, std::size_t size) { s.offset = uint32_t(size); s.length = 0; }, true},
        {"offset one past the end", [](SectionSpec& s, std::size_t size) { s.offset = uint32_t(size + 1); s.length = 0; }, false},
        {"offset+length wraps 32 bits", [](SectionSpec& s, std::size_t) { s.offset = 0xFFFFFFF0u; s.length = 0x20; }, false},
        {"huge length", [](SectionSpec& s, std::size_t) { s.length = 0xFFFFFFFFu; }, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SectionSpec s{pattern(100, 4)};
        const std::size_t size = 36 + 32 + 100;
        c.edit(s, size);
        // The builder digests the 100 data bytes whatever length is claimed. With the digest of no
        // bytes set here, the two empty-section cases are decided by their offset alone.
        if (s.length && *s.length == 0) s.digest = ourMd5({});
        const auto bytes = simpleImage(0x2030, 0x2030, {s});
        ASSERT_EQ(bytes.size(), size);
        const auto o = loadImage(bytes, 0x2030);
        if (c.passes)
            expectPasses(o, size);
        else
            expectRefused(o);
    }
}

TEST(ImageLoad, TruncatedHeaderOrTablesAreRefused) {
    const auto full = simpleImage(0x3210, 0x3210, {SectionSpec{pattern(40, 1)}, SectionSpec{pattern(40, 2)}});
    // Every cut inside the header and both tables; a cut into the data also
    // fails (the last section no longer fits).
    for (std::size_t cut = 1; cut < full.size(); cut += (cut < 40 ? 1 : 37)) {
        std::vector<uint8_t> bytes(full.begin(), full.begin() + long(cut));
        SCOPED_TRACE(cut);
        expectRefused(loadImage(bytes, 0x3210));
    }
}

// The cut of length 0 that the truncation test leaves out. It gets the same message as a damaged
// image, not one of the file access messages.
TEST(ImageLoad, EmptyFileIsRefused) { expectRefused(loadImage({}, 0x2030)); }

TEST(ImageLoad, HugeCountsAndRepeatedSectionsAreRefused) {
    // A count far beyond the file, a count over the section limit with a
    // table that fits, and sections that overlap so often their lengths add
    // up to more than the file.
    auto bytes = simpleImage(0x2030, 0x2030, {SectionSpec{pattern(64, 1)}});
    // The largest positive count; one more would be negative and pass unexamined.
    vl::test::putLe32(bytes, 32, 0x7FFFFFFF);
    expectRefused(loadImage(bytes, 0x2030));

    // Empty sections with right digests are valid in themselves, so only their number can cause
    // the refusal. The same image with one section fewer must pass.
    std::vector<SectionSpec> many(vl::kFwMaxSections + 1, SectionSpec{{}});
    expectRefused(loadImage(simpleImage(0x2030, 0x2030, many), 0x2030));
    std::vector<SectionSpec> atLimit(vl::kFwMaxSections, SectionSpec{{}});
    const auto limitImage = simpleImage(0x2030, 0x2030, atLimit);
    expectPasses(loadImage(limitImage, 0x2030), limitImage.size());

    const auto data = pattern(1000, 5);
    std::vector<SectionSpec> overlapping;
    overlapping.push_back(SectionSpec{data});
    for (int i = 0; i < 3; ++i) {
        SectionSpec again{{}};
        // Tables end at 36 + 32 * 4 = 164, where the first section's data begins. All four records
        // name those 1000 bytes with a right digest, so only the sum of lengths, 4000 against a
        // file of 1164, is wrong.
        again.offset = 36 + 32 * 4;
        again.length = 1000;
        again.digest = ourMd5(data);
        overlapping.push_back(again);
    }
    expectRefused(loadImage(simpleImage(0x2030, 0x2030, overlapping), 0x2030));
}

TEST(ImageLoad, OverlapWithinTheFileSizeIsDigestedInPlace) {
    // Two sections naming the same bytes, together no larger than the file.
    const auto data = pattern(400, 5);
    SectionSpec first{data};
    SectionSpec alias{{}};
    // The data starts at 100, so offset 200 names its bytes 100 to 199. The lengths add up to 400
    // + 100 = 500, exactly the file size, which is still allowed.
    alias.offset = 36 + 64 + 100;
    alias.length = 100;
    alias.digest = ourMd5(std::vector<uint8_t>(data.begin() + 100, data.begin() + 200));
    const auto bytes = simpleImage(0x2030, 0x2030, {first, alias});
    expectPasses(loadImage(bytes, 0x2030), bytes.size());
}

TEST(ImageLoad, WrongDigestInAnySectionIsRefused) {
    for (std::size_t bad = 0; bad < 3; ++bad) {
        std::vector<SectionSpec> sections = {{pattern(50, 1)}, {pattern(60, 2)}, {pattern(70, 3)}};
        auto digest = ourMd5(sections[bad].data);
        // One bit in the last digest byte, so a comparison that stops early would miss it. Moving
        // the fault through all three sections shows that checking does not end at the first.
        digest[15] ^= 1;
        sections[bad].digest = digest;
        SCOPED_TRACE(bad);
        expectRefused(loadImage(simpleImage(0x5510, 0x5510, sections), 0x5510));
    }
}

// The table read is the one the product's layout names: an image whose other
// table holds wrong digests still passes.
TEST(ImageLoad, ReadsTheTableOfTheProductsLayout) {
    struct Case {
        uint32_t product;
        bool extended;
    };
    // Neighbouring ids such as 0x321C and 0x321D, or 0x6A1C and 0x6A1D, have different layouts,
    // which pins the edges of the id ranges.
    for (const Case c : {Case{0x3210, true}, Case{0x321C, false}, Case{0x321D, true}, Case{0x4210, false},
                         Case{0x2030, false}, Case{0x6A1D, true}, Case{0x6A1C, false}}) {
        SCOPED_TRACE(c.product);
        EXPECT_EQ(vl::fw_is_extended_layout(c.product), c.extended);
        // Both tables are written whatever the product's layout, so there is always an unread one
        // to spoil: its digest is at 36 + 16 = 52 in the ordinary table and at 36 + 32 + 296 = 364
        // in the extended one.
        auto bytes = buildImage("v", c.product, true, {SectionSpec{pattern(90, 1)}}, ourMd5);
        // Spoil the digest of the table that must not be read.
        bytes[c.extended ? 36 + 16 : 36 + 32 + 296] ^= 0xFF;
        expectPasses(loadImage(bytes, c.product), bytes.size());
    }
}

// For this product the buffer check and the loader read different tables. One spoiled extended
// digest therefore makes the buffer check refuse an image that the loader still accepts.
TEST(ImageCheckBuffer, ReadsThe321CImageThroughTheExtendedTable) {
    auto bytes = buildImage("v", 0x321C, true, {SectionSpec{pattern(90, 1)}}, ourMd5);
    char message[kFwMessageSize] = "";
    EXPECT_EQ(fw_image_check_buffer(bytes.data(), message, 0x321C, bytes.size()), bytes.size());
    bytes[36 + 32 + 296] ^= 0xFF;  // extended digest
    EXPECT_EQ(fw_image_check_buffer(bytes.data(), message, 0x321C, bytes.size()), 0u);
    EXPECT_STREQ(message, "Firmware corrupted");
    expectPasses(loadImage(bytes, 0x321C), bytes.size());  // the loader reads the ordinary table
}

// --- header product id rules --------------------------------------------

std::vector<uint8_t> nameField(const std::string& name, std::size_t junkAt = 0) {
    // A full 24-byte name field padded with zeros. `junkAt` puts a byte behind the name's
    // terminator; 0 means no junk, so position 0 cannot be chosen.
    std::vector<uint8_t> f(24, 0);
    for (std::size_t i = 0; i < name.size() && i < 24; ++i) f[i] = uint8_t(name[i]);
    if (junkAt) f[junkAt] = 'J';
    return f;
}

TEST(ImageProductId, RulesPerProduct) {
    struct Case {
        const char* what;
        uint32_t product;
        uint32_t headerId;
        std::vector<uint8_t> name;
        // The file loader and the buffer check follow different id rules, so each has its own
        // expectation.
        bool loaderPasses;
        bool bufferPasses;
    };
    // For 0x4210, bytes behind the name's terminator lift the id rule, while a clean name needs an
    // accepted id such as 0, 0x4210 or 0x4220. A name filling all 24 bytes has no terminator and
    // counts as clean. For 0x5451 and 0x3143 the loader departs from the plain id match that the
    // buffer check keeps.
    const std::vector<Case> cases = {
        {"same code", 0x2030, 0x2030, nameField("A"), true, true},
        {"other code", 0x2030, 0x2031, nameField("A"), false, false},
        {"4210 junk after name, any id", 0x4210, 0x9999, nameField("A", 10), true, true},
        {"4210 clean name, other id", 0x4210, 0x9999, nameField("A"), false, false},
        {"4210 clean name, id 0", 0x4210, 0, nameField("A"), true, true},
        {"4210 clean name, id 4220", 0x4210, 0x4220, nameField("A"), true, true},
        {"4220 with a 4210 image", 0x4220, 0x4210, nameField("A"), true, true},
        {"4210 24-char name, other id", 0x4210, 0x9999, nameField(std::string(24, 'N')), false, false},
        {"4210 24-char name, id 4210", 0x4210, 0x4210, nameField(std::string(24, 'N')), true, true},
        {"5451 any id", 0x5451, 0x1234, nameField("A"), true, false},
        {"5451 own id", 0x5451, 0x5451, nameField("A"), true, true},
        {"3143 with 3142 image", 0x3143, 0x3142, nameField("A"), true, false},
        {"3143 with own image", 0x3143, 0x3143, nameField("A"), false, true},
        {"3232 with 3233 image", 0x3232, 0x3233, nameField("v9.9.9.9"), false, false},
        {"3233 own image", 0x3233, 0x3233, nameField("A"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = buildImage("", c.headerId, vl::fw_is_extended_layout(c.product),
                                      {SectionSpec{pattern(33, 7)}}, ourMd5, std::nullopt, c.name);
        const auto o = loadImage(bytes, c.product);
        if (c.loaderPasses)
            expectPasses(o, bytes.size());
        else
            expectRefused(o);
        char message[kFwMessageSize] = "";
        EXPECT_EQ(fw_image_check_buffer(bytes.data(), message, c.product, bytes.size()),
                  c.bufferPasses ? bytes.size() : 0u);
    }
}

TEST(ImageProductId, CrossImageVersionRule) {
    struct Case {
        std::string name;
        bool passes;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"v1.2.3.1", true},          {"v1.2.3.0", false},      {"v1.10.0.0", true},
        {"v1.2.3.1.0", true},        {"d1.2.3.1", true},       {"HX v1.2.3.1", true},
        {"v1.2.3", false},           {"v2", true},             {"v1", false},
        {"abcdefghijklmn.9", false},  // a '.' at position 14 opens no group
        {"v1.2.2.99999", true},      // whole digit runs: 1,000,000 + 20,000 + 200 + 99,999
        {"v99999999999999", true},   // a long run must not overflow
        {"", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = buildImage(c.name, 0x3232, true, {SectionSpec{pattern(20, 1)}}, ourMd5);
        const auto o = loadImage(bytes, 0x3233);
        if (c.passes)
            expectPasses(o, bytes.size());
        else
            expectRefused(o);
    }
}

TEST(ImageProductId, CrossImageGroupAtPosition13Counts) {
    // "abcdefghijklm.9": the group at position 13 is 9, the first group: 9,000,000.
    const auto bytes = buildImage("abcdefghijklm.9", 0x3232, true, {SectionSpec{pattern(20, 1)}}, ourMd5);
    expectPasses(loadImage(bytes, 0x3233), bytes.size());
}

// --- loading -------------------------------------------------------------

TEST(ImageLoad, FileSystemFailures) {
    char message[kFwMessageSize];
    uint8_t* image = nullptr;
    vl::test::TempDir dir;

    EXPECT_EQ(fw_image_load_check(dir.path("missing").c_str(), &image, message, 0x2030), 0u);
    EXPECT_STREQ(message, "Cannot access firmware");
    EXPECT_EQ(image, nullptr);

    // An empty name yields the temporary folder itself.
    EXPECT_EQ(fw_image_load_check(dir.path("").c_str(), &image, message, 0x2030), 0u);
    EXPECT_STREQ(message, "Cannot access firmware");  // a folder is not a firmware file

    // A sparse file just over the limit is refused before any allocation.
    const auto big = dir.path("big.img");
    vl::test::writeFile(big, {});
    // One byte over the limit. Extending the file writes no data, so the test needs no disk space
    // of that size.
    std::filesystem::resize_file(big, vl::kFwMaxFileSize + 1);
    EXPECT_EQ(fw_image_load_check(big.c_str(), &image, message, 0x2030), 0u);
    EXPECT_STREQ(message, "Cannot allocate file buffer");
    EXPECT_EQ(image, nullptr);
}

// A file the checks can see but not open. Root opens any file, so as root
// the check runs in a child that has dropped to an unprivileged user.
TEST(ImageLoad, UnreadableFileIsCannotOpen) {
    vl::test::TempDir dir;
    const auto path = dir.path("locked.img");
    // The image is valid, so only the permissions can stop it. The folder is opened to other
    // users, so that the unprivileged child can reach the file and see it, while the file itself
    // loses every permission bit.
    vl::test::writeFile(path, simpleImage(0x2030, 0x2030, {}));
    ::chmod(path.parent_path().c_str(), 0755);
    ::chmod(path.c_str(), 0);
    // Returns a plain bool because in the child a failed expectation would be recorded in the
    // child's copy of the test state and never reach the parent; the exit code carries the result
    // instead.
    auto check = [&]() {
        char message[kFwMessageSize] = "";
        uint8_t* image = reinterpret_cast<uint8_t*>(1);
        const std::size_t r = fw_image_load_check(path.c_str(), &image, message, 0x2030);
        return r == 0 && image == nullptr && std::strcmp(message, "Cannot open firmware") == 0;
    };
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user id is dropped, the process may no longer change its
        // group. `_exit` ends the child without running destructors or exit handlers, so cleanup
        // of the shared folder is left to the parent.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code has a meaning only after a normal exit; a child killed by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: could not drop privileges; 1: wrong outcome";
}

TEST(ImageLoad, ShortReadIsCannotLoad) {
    // sysfs attributes claim a page-sized regular file but read far less.
    const char* path = "/sys/devices/system/cpu/online";
    struct stat st {};
    ASSERT_EQ(::stat(path, &st), 0) << path;
    // The test depends on the claimed size being larger than the short CPU list the file really
    // holds; without that gap there would be no short read.
    ASSERT_GT(st.st_size, 64) << "sysfs reports a page-sized attribute";
    char message[kFwMessageSize];
    uint8_t* image = nullptr;
    EXPECT_EQ(fw_image_load_check(path, &image, message, 0x2030), 0u);
    EXPECT_STREQ(message, "Cannot load firmware");
    EXPECT_EQ(image, nullptr);
}

TEST(ImageLoad, FixedProduct4210Variant) {
    // Header id 0 with a clean name is accepted for 0x4210 and 0x4220 but not for 0x2030, so one
    // file serves all three calls.
    const auto bytes = simpleImage(0, 0x4210, {SectionSpec{pattern(10, 1)}});
    vl::test::TempDir dir;
    vl::test::writeFile(dir.path("a.img"), bytes);
    char message[kFwMessageSize] = "";
    uint8_t* image = nullptr;
    EXPECT_EQ(fw_image_load_check_4210(dir.path("a.img").c_str(), &image, message), bytes.size());
    ASSERT_NE(image, nullptr);
    fw_image_free(image);
    image = nullptr;
    EXPECT_EQ(fw_image_load(dir.path("a.img").c_str(), &image, message, 0x4220), bytes.size());
    fw_image_free(image);
    EXPECT_EQ(fw_image_load(dir.path("a.img").c_str(), &image, message, 0x2030), 0u);
    EXPECT_STREQ(message, "Firmware corrupted");
}

}  // namespace

namespace {

// The checks keep no state between calls: several workers may check files at once.
TEST(ImageLoad, ConcurrentChecksAgree) {
    vl::test::TempDir dir;
    const auto good = simpleImage(0x3210, 0x3210, {SectionSpec{pattern(5000, 1)}, SectionSpec{pattern(300, 2)}});
    auto bad = good;
    // The last byte belongs to the second section's data, so the file keeps its size and tables
    // and fails only on that digest.
    bad.back() ^= 1;
    vl::test::writeFile(dir.path("good.img"), good);
    vl::test::writeFile(dir.path("bad.img"), bad);
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) {
                // Even workers start with the good file and odd ones with the bad, so passing and
                // refused checks can overlap in time. Each has its own message and image pointer;
                // only the atomic counter is written by all.
                const bool useGood = (i + t) % 2 == 0;
                char message[kFwMessageSize] = "";
                uint8_t* image = nullptr;
                const auto path = dir.path(useGood ? "good.img" : "bad.img");
                const std::size_t r = fw_image_load_check(path.c_str(), &image, message, 0x3210);
                if (r != (useGood ? good.size() : 0u)) ++wrong;
                fw_image_free(image);
            }
        });
    // Joined before the counter is read and before the folder and `good`, which the workers use by
    // reference, go out of scope.
    for (auto& w : workers) w.join();
    EXPECT_EQ(wrong.load(), 0);
}

}  // namespace

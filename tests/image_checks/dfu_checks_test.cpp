// DFU file checks: files suffixed by dfu-util's dfu-suffix are accepted with
// the same CRC, files we build pass `dfu-suffix -c`, and every refusal.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>

#include "config/vendor.h"
#include "image_checks/image_builder.h"
#include "image_checks/tool_run.h"
#include "update/engine/image_checks.h"

namespace {

using vl::test::buildDfuFile;

struct DfuOutcome {
    std::size_t result = 0;
    std::string message;
    std::string expectedAfter;
    bool bufferHandedOver = false;
};

DfuOutcome checkDfuBytes(const std::vector<uint8_t>& bytes, const std::string& expected) {
    char message[kFwMessageSize] = "untouched";
    char want[64] = {};
    std::snprintf(want, sizeof want, "%s", expected.c_str());
    DfuOutcome o;
    o.result = vl::fw_dfu_check_buffer(bytes.data(), bytes.size(), message, want);
    o.message = message;
    o.expectedAfter = want;
    return o;
}

DfuOutcome loadDfuFile(const std::filesystem::path& path, const std::string& expected) {
    char message[kFwMessageSize] = "untouched";
    char want[64] = {};
    std::snprintf(want, sizeof want, "%s", expected.c_str());
    uint8_t* image = reinterpret_cast<uint8_t*>(1);
    DfuOutcome o;
    o.result = fw_dfu_file_load_check(path.c_str(), &image, message, want);
    o.message = message;
    o.expectedAfter = want;
    o.bufferHandedOver = image != nullptr;
    fw_image_free(image);
    return o;
}

std::vector<uint8_t> payload(std::size_t n) {
    std::vector<uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = uint8_t(i * 13 + 1);
    return v;
}

uint32_t storedCrc(const std::vector<uint8_t>& f) {
    const std::size_t e = f.size();
    return uint32_t(f[e - 4]) | uint32_t(f[e - 3]) << 8 | uint32_t(f[e - 2]) << 16 | uint32_t(f[e - 1]) << 24;
}

// The CRC line of `dfu-suffix -c`, or -1.
long long dfuSuffixCrc(const std::string& output) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex("CRC:\\s*0x([0-9A-Fa-f]{8})"))) return -1;
    return std::stoll(m[1].str(), nullptr, 16);
}

TEST(DfuCrc, CheckValuesAndStepwiseForm) {
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(fw_crc32(digits, 9), 0x340BC6D9u);  // CRC-32/JAMCRC check value
    uint32_t crc = fw_crc32_init();
    for (uint8_t b : digits) crc = fw_crc32_step(crc, b);
    EXPECT_EQ(crc, 0x340BC6D9u);
    EXPECT_EQ(fw_crc32(nullptr, 0), 0xFFFFFFFFu);  // a four-byte file's CRC covers no bytes
    EXPECT_EQ(fw_crc32_init(), 0xFFFFFFFFu);
}

TEST(DfuCrc, Crc16CcittCheckValueAndContinuation) {
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(fw_crc16_ccitt(digits, 9), 0x31C3);
    EXPECT_EQ(fw_crc16_ccitt(digits + 4, 5, fw_crc16_ccitt(digits, 4)), 0x31C3);
    EXPECT_EQ(fw_crc16_ccitt(nullptr, 0), 0);
}

// dfu-suffix writes the suffix; our check accepts the file and computes the
// CRC that dfu-suffix reports.
TEST(DfuFile, AcceptsFilesSuffixedByDfuSuffix) {
    for (std::size_t n : {0u, 1u, 100u, 5000u}) {
        SCOPED_TRACE(n);
        vl::test::TempDir dir;
        const auto path = dir.path("fw.dfu");
        std::vector<uint8_t> body(16, 0x11);
        const std::string text = "TVQ5#4D20";
        body.insert(body.end(), text.begin(), text.end());
        const auto p = payload(n);
        body.insert(body.end(), p.begin(), p.end());
        vl::test::writeFile(path, body);
        const auto add = vl::test::runTool("dfu-suffix -a " + vl::test::shellQuote(path.string()) +
                                           " -v 0x1234 -p 0x4d20 -d 0xffff");
        ASSERT_EQ(add.status, 0) << add.output;
        const auto check = vl::test::runTool("dfu-suffix -c " + vl::test::shellQuote(path.string()));
        ASSERT_EQ(check.status, 0) << check.output;

        const auto file = vl::test::readFile(path);
        ASSERT_EQ(file.size(), body.size() + 16);
        EXPECT_EQ(dfuSuffixCrc(check.output), (long long)fw_crc32(file.data(), file.size() - 4));
        EXPECT_EQ(storedCrc(file), fw_crc32(file.data(), file.size() - 4));

        const auto o = loadDfuFile(path, "TVQ5#4D20");
        EXPECT_EQ(o.result, file.size() - 16);
        EXPECT_EQ(o.message, "Finished checking firmware");
        EXPECT_TRUE(o.bufferHandedOver);
    }
}

// A file we build is accepted by dfu-suffix; one bit off in the payload is
// refused by both.
TEST(DfuFile, FilesWeBuildPassDfuSuffixCheck) {
    vl::test::TempDir dir;
    const auto path = dir.path("ours.dfu");
    auto file = buildDfuFile("TVQ3#4D31", payload(777));
    vl::test::writeFile(path, file);
    const auto good = vl::test::runTool("dfu-suffix -c " + vl::test::shellQuote(path.string()));
    EXPECT_EQ(good.status, 0) << good.output;
    EXPECT_EQ(dfuSuffixCrc(good.output), (long long)storedCrc(file));
    EXPECT_EQ(loadDfuFile(path, "TVQ3#4D31").result, file.size() - 16);

    file[40] ^= 0x01;
    vl::test::writeFile(path, file);
    EXPECT_NE(vl::test::runTool("dfu-suffix -c " + vl::test::shellQuote(path.string())).status, 0);
    const auto o = loadDfuFile(path, "TVQ3#4D31");
    EXPECT_EQ(o.result, 0u);
    EXPECT_EQ(o.message, "Firmware corrupted");
    EXPECT_FALSE(o.bufferHandedOver);
}

TEST(DfuFile, ProductTextRules) {
    struct Case {
        const char* what;
        std::string textInFile;
        std::string expected;
        bool passes;
        std::string message;
        std::string expectedAfter;
        // The suffix's ids (another maker's by default).
        uint16_t vendor = 0x1234, product = 0x5678;
    };
    constexpr uint16_t kMaker = vl::kMakerVendorId;
    const std::vector<Case> cases = {
        {"exact", "TVQ5#4D20 rest", "TVQ5#4D20", true, "Finished checking firmware", "TVQ5#4D20"},
        {"other product", "TVQ5#4D20", "TVQ3#4D31", false, "Firmware not for TVQ3", "TVQ3"},
        {"code differs", "TVQ5#4D21", "TVQ5#4D20", false, "Firmware not for TVQ5", "TVQ5"},
        {"blank for TVQ10", " anything", "TVQ10#4D10", true, "Finished checking firmware", "TVQ10#4D10"},
        {"blank for TVQ10R", " x", "TVQ10R#4D21", true, "Finished checking firmware", "TVQ10R#4D21"},
        {"blank for another product", " x", "TVQ5#4D20", false, "Firmware not for TVQ5", "TVQ5"},
        // A blank name carries no identity but its suffix ids: the maker's
        // vendor with a product outside the unit is refused, 0xFFFF passes
        // as dfu-util takes it, and so do the unit's own codes.
        {"blank, suffix for another of the maker's products", " x", "TVQ10#4D10", false, "Firmware not for TVQ10",
         "TVQ10", kMaker, 0x5020},
        {"blank, suffix ids 0xFFFF", " x", "TVQ10#4D10", true, "Finished checking firmware", "TVQ10#4D10", 0xFFFF,
         0xFFFF},
        {"blank, the maker's vendor and any product", " x", "TVQ10#4D10", true, "Finished checking firmware",
         "TVQ10#4D10", kMaker, 0xFFFF},
        {"blank, suffix for the product", " x", "TVQ10#4D10", true, "Finished checking firmware", "TVQ10#4D10", kMaker,
         0x4D10},
        {"blank, suffix for the product's loader", " x", "TVQ10#4D10", true, "Finished checking firmware", "TVQ10#4D10",
         kMaker, 0xCD10},
        {"blank, suffix for the alternate code", " x", "TVQ10#4D10", false, "Firmware not for TVQ10", "TVQ10", kMaker,
         0x4D30},
        {"no hash in expected", "ABC", "XYZ", false, "Firmware not for XYZ", "XYZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = buildDfuFile(c.textInFile, payload(20), c.vendor, c.product);
        const auto o = checkDfuBytes(file, c.expected);
        EXPECT_EQ(o.result, c.passes ? file.size() - 16 : 0u);
        EXPECT_EQ(o.message, c.message);
        EXPECT_EQ(o.expectedAfter, c.expectedAfter);
    }
}

// The ids of a blank-name file as dfu-suffix writes them: the tool reads
// them back from our file, and the check judges them where the tool put them.
TEST(DfuFile, BlankNameFileIsJudgedByTheIdsDfuSuffixWrote) {
    const struct {
        const char* ids;
        bool passes;
    } cases[] = {{"-v 0xf1e7 -p 0x5020", false}, {"-v 0xffff -p 0xffff", true}, {"-v 0xf1e7 -p 0x4d10", true}};
    ASSERT_EQ(vl::kMakerVendorId, 0xF1E7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids);
        vl::test::TempDir dir;
        const auto path = dir.path("blank.dfu");
        std::vector<uint8_t> body(16, 0x11);
        const std::string text = " blank";
        body.insert(body.end(), text.begin(), text.end());
        const auto p = payload(300);
        body.insert(body.end(), p.begin(), p.end());
        vl::test::writeFile(path, body);
        const auto add =
            vl::test::runTool("dfu-suffix -a " + vl::test::shellQuote(path.string()) + " " + c.ids + " -d 0xffff");
        ASSERT_EQ(add.status, 0) << add.output;
        const auto check = vl::test::runTool("dfu-suffix -c " + vl::test::shellQuote(path.string()));
        ASSERT_EQ(check.status, 0) << check.output;
        const std::string vendor = std::string(c.ids).substr(5, 4), product = std::string(c.ids).substr(15, 4);
        EXPECT_TRUE(std::regex_search(check.output, std::regex("Vendor ID:\\s*0x" + vendor, std::regex::icase)))
            << check.output;
        EXPECT_TRUE(std::regex_search(check.output, std::regex("Product ID:\\s*0x" + product, std::regex::icase)))
            << check.output;
        const auto o = loadDfuFile(path, "TVQ10#4D10");
        EXPECT_EQ(o.result, c.passes ? body.size() : 0u);
        EXPECT_EQ(o.message, c.passes ? "Finished checking firmware" : "Firmware not for TVQ10");
    }
}

TEST(DfuFile, ShortFilesAreRefusedWithoutReadingPastThem) {
    // Files shorter than 16 leading bytes plus the suffix: refused, even when
    // the CRC happens to hold (four bytes of 0xFF over no bytes).
    for (std::size_t n = 0; n < 32; ++n) {
        SCOPED_TRACE(n);
        std::vector<uint8_t> bytes(n, 0xFF);
        if (n >= 4) vl::test::putLe32(bytes, n - 4, fw_crc32(bytes.data(), n - 4));
        // Exact-size heap copy so ASan sees any read past the end.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[n ? n : 1]);
        if (n) std::memcpy(exact.get(), bytes.data(), n);
        char message[kFwMessageSize] = "";
        char want[] = "TVQ10#4D10";
        EXPECT_EQ(vl::fw_dfu_check_buffer(exact.get(), n, message, want), 0u);
        EXPECT_STREQ(message, "Firmware corrupted");
    }
    // The smallest file: nothing between the leading bytes and the suffix.
    const auto minimal = buildDfuFile("", {});
    ASSERT_EQ(minimal.size(), 32u);
    EXPECT_EQ(checkDfuBytes(minimal, "TVQ5#4D20").message, "Firmware not for TVQ5");
    EXPECT_EQ(checkDfuBytes(minimal, "").result, 16u);
}

// A valid file with zero bytes appended keeps a CRC that holds (the register
// stays 0 over its own CRC and zeros), and a suffix whose signature or
// length is not a DFU suffix's: refused before anything would be sent.
TEST(DfuFile, TrailingZerosAndForeignSuffixesAreRefused) {
    const auto good = buildDfuFile("TVQ5#4D20", payload(300));
    ASSERT_EQ(checkDfuBytes(good, "TVQ5#4D20").result, good.size() - 16);
    for (std::size_t zeros : {4u, 5u, 16u, 64u}) {
        SCOPED_TRACE(zeros);
        auto padded = good;
        padded.resize(good.size() + zeros, 0);
        ASSERT_EQ(fw_crc32(padded.data(), padded.size() - 4), storedCrc(padded)) << "the CRC alone lets it through";
        const auto o = checkDfuBytes(padded, "TVQ5#4D20");
        EXPECT_EQ(o.result, 0u);
        EXPECT_EQ(o.message, "Firmware corrupted");
    }
    // Signature bytes and length byte changed, the CRC sealed again.
    const std::size_t suffix = good.size() - 16;
    for (auto [offset, value] :
         {std::pair{8u, uint8_t('X')}, std::pair{9u, uint8_t('f')}, std::pair{10u, uint8_t(0)},
          std::pair{11u, uint8_t(0)}, std::pair{11u, uint8_t(15)}, std::pair{11u, uint8_t(17)}}) {
        SCOPED_TRACE(testing::Message() << "suffix byte " << offset << " = " << int(value));
        auto bad = good;
        bad[suffix + offset] = value;
        vl::test::putLe32(bad, bad.size() - 4, fw_crc32(bad.data(), bad.size() - 4));
        const auto o = checkDfuBytes(bad, "TVQ5#4D20");
        EXPECT_EQ(o.result, 0u);
        EXPECT_EQ(o.message, "Firmware corrupted");
    }
}

TEST(DfuFile, ExpectedTextLongerThanTheFileIsAMismatch) {
    // The product text may not run into the suffix.
    const auto file = buildDfuFile("TVQ5", {});
    EXPECT_EQ(checkDfuBytes(file, "TVQ5#4D20").message, "Firmware not for TVQ5");
    EXPECT_EQ(checkDfuBytes(file, "TVQ5").result, file.size() - 16);
}

TEST(DfuFile, LongInternalNameIsCutToTheMessageBuffer) {
    const std::string longName(400, 'N');
    const auto file = buildDfuFile("TVQ5#4D20", payload(4));
    char message[kFwMessageSize] = "";
    std::string want = longName + "#1234";
    EXPECT_EQ(vl::fw_dfu_check_buffer(file.data(), file.size(), message, want.data()), 0u);
    EXPECT_EQ(std::strlen(message), kFwMessageSize - 1);
    EXPECT_EQ(std::string(message).rfind("Firmware not for NNN", 0), 0u);
}

TEST(DfuFile, FileSystemFailures) {
    vl::test::TempDir dir;
    EXPECT_EQ(loadDfuFile(dir.path("missing.dfu"), "TVQ5#4D20").message, "Cannot access firmware");
    const auto big = dir.path("big.dfu");
    vl::test::writeFile(big, {});
    std::filesystem::resize_file(big, vl::kFwMaxFileSize + 1);
    const auto o = loadDfuFile(big, "TVQ5#4D20");
    EXPECT_EQ(o.message, "Cannot allocate file buffer");
    EXPECT_FALSE(o.bufferHandedOver);
}

}  // namespace

// Product id and firmware version of CSR headsets from their PS keys.
#include <optional>

#include "usb_fixture.h"

namespace {

using Words = std::vector<uint16_t>;

// An empty optional leaves the key unset on the headset, which is a different case from a key of
// the wrong length. The result is a product code, or 0, -1 or -2 when none could be settled.
struct ProductCase {
    const char* name;
    std::optional<Words> productKey;
    std::optional<std::string> deviceName;
    int result;
};

class CsrProductId : public UsbLinkTest, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(CsrProductId, KeyThenName) {
    const ProductCase& c = GetParam();
    auto h = plugHeadset(0x4D10);
    // Keys are set only when the row has them, so the absent ones take the failing read path.
    if (c.productKey) h->setKey(0x02A3, *c.productKey);
    if (c.deviceName) h->setKeyText(0x0108, *c.deviceName);
    openOk();
    EXPECT_EQ(bt_csr_read_product_id(), c.result);
}

// A one-word key with a known code wins even over a name that points elsewhere. Otherwise the name
// decides: TVQ10 anywhere in it gives 0x4D10 and WBZ10 gives 0x5010, but the shortened TVQ1 does
// not match. When the name does not help either, the key's own failure is returned: -2 for an
// unknown code, -1 for a wrong length, 0 for an unreadable key.
INSTANTIATE_TEST_SUITE_P(
    Table, CsrProductId,
    ::testing::Values(ProductCase{"known", Words{0x4D30}, std::nullopt, 0x4D30},
                      ProductCase{"knownDespiteName", Words{0x6020}, std::string("WBZ10"), 0x6020},
                      ProductCase{"tableCodeNotKnownHere", Words{0x6021}, std::nullopt, -2},
                      ProductCase{"unknownByName", Words{0x6021}, std::string("my TVQ10 helmet"), 0x4D10},
                      ProductCase{"wrongLength", Words{0x4D30, 0}, std::nullopt, -1},
                      ProductCase{"wrongLengthByName", Words{0x4D30, 0}, std::string("WBZ10"), 0x5010},
                      ProductCase{"unreadable", std::nullopt, std::nullopt, 0},
                      ProductCase{"unreadableByName", std::nullopt, std::string("xWBZ10x"), 0x5010},
                      ProductCase{"nameWithoutMarker", std::nullopt, std::string("TVQ1"), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The product is the argument handed to the version function and need not match the plugged
// headset, which is 0x4D10 in each row. The last field says whether the call must also zero key
// 0x02A4.
struct VersionCase {
    const char* name;
    int product;
    std::optional<Words> versionKey;     // 0x02A4
    std::optional<Words> oldVersionKey;  // 0x0293
    int result, major, minor, secondaryType, secondary;
    bool clearsVersionKey;
};

class CsrFirmwareVersion : public UsbLinkTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(CsrFirmwareVersion, KeysAndFallbacks) {
    const VersionCase& c = GetParam();
    auto h = plugHeadset(0x4D10);
    if (c.versionKey) h->setKey(0x02A4, *c.versionKey);
    if (c.oldVersionKey) h->setKey(0x0293, *c.oldVersionKey);
    openOk();
    // No row expects -1, so the checks below also prove that all four outputs are written, even
    // when the result is 1.
    int major = -1, minor = -1, stype = -1, sec = -1;
    EXPECT_EQ(bt_csr_read_firmware_version(c.product, &major, &minor, &stype, &sec), c.result);
    EXPECT_EQ(major, c.major);
    EXPECT_EQ(minor, c.minor);
    EXPECT_EQ(stype, c.secondaryType);
    EXPECT_EQ(sec, c.secondary);
    if (c.clearsVersionKey) {
        // Exactly one write is allowed, and it must zero both words of the newer key; the older
        // key is not written.
        ASSERT_EQ(h->writes().size(), 1u);
        EXPECT_EQ(h->writes()[0], (vl::sim::CsrHeadset::PsWrite{0x02A4, {0, 0}}));
    } else {
        EXPECT_TRUE(h->writes().empty());
    }
}

// The first word holds the version as two decimal digits, so 35 is 3.5, and 0x0102 splits into
// secondary type 1 and number 2. A zero version takes the product's default but keeps the
// secondary pair; a wrong length loses both. For 0x4D10, 0x4D30 and 0x4D40 a two-word older key
// drops the secondary pair. Its 20 replaces 35 and clears the newer key, but 40 does not, and a
// stored 32 stays. Without a newer key, 45 is used as 4.5 with no clearing.
INSTANTIATE_TEST_SUITE_P(
    Table, CsrFirmwareVersion,
    ::testing::Values(
        // key 0x02A4 bytes 05 01 03 02
        VersionCase{"p3020Key", 0x3020, Words{0x0105, 0x0203}, {}, 0, 2, 3, 1, 5, false},
        VersionCase{"p3020NoKey", 0x3020, {}, {}, 1, 1, 0, 1, 0, false},
        VersionCase{"p3020Short", 0x3020, Words{0x0105}, {}, 1, 1, 0, 1, 0, false},
        VersionCase{"key", 0x5010, Words{35, 0x0102}, {}, 0, 3, 5, 1, 2, false},
        VersionCase{"zeroFallsBack", 0x5010, Words{0, 0x0102}, {}, 0, 3, 2, 1, 2, false},
        VersionCase{"threeWordsFallBack", 0x5020, Words{35, 0, 0}, {}, 0, 3, 3, 0, 0, false},
        VersionCase{"p5061NoKey", 0x5061, {}, {}, 0, 5, 2, 0, 0, false},
        VersionCase{"p4D20NoKey", 0x4D20, {}, {}, 0, 4, 2, 0, 0, false},
        VersionCase{"p4D50NoKey", 0x4D50, {}, {}, 0, 5, 0, 0, 0, false},
        VersionCase{"p4021NoKey", 0x4021, {}, {}, 0, 1, 1, 0, 0, false},
        VersionCase{"p4D45NoKey", 0x4D45, {}, {}, 0, 1, 2, 0, 0, false},
        VersionCase{"p4D65NoKey", 0x4D65, {}, {}, 0, 2, 0, 0, 0, false},
        VersionCase{"p5030NoKey", 0x5030, {}, {}, 0, 4, 1, 0, 0, false},
        VersionCase{"p6490NoKey", 0x6490, {}, {}, 0, 1, 0, 0, 0, false},
        VersionCase{"unknownProduct", 0x1234, {}, {}, 1, 0, 0, 0, 0, false},
        // the three products with the older version key
        VersionCase{"oldKeyWins", 0x4D10, Words{35, 0x0102}, Words{20, 0}, 0, 2, 0, 0, 0, true},
        VersionCase{"oldKeyOutOfRange", 0x4D30, Words{35, 0x0102}, Words{40, 0}, 0, 3, 5, 0, 0, false},
        VersionCase{"version32Stays", 0x4D40, Words{32, 0x0102}, Words{20, 0}, 0, 3, 2, 0, 0, false},
        VersionCase{"oldKeyOtherLength", 0x4D10, Words{35, 0x0102}, Words{20}, 0, 3, 5, 1, 2, false},
        VersionCase{"noKeysOldDefault", 0x4D10, {}, {}, 0, 3, 0, 0, 0, false},
        VersionCase{"oldKeyOnly", 0x4D40, {}, Words{25, 0}, 0, 2, 5, 0, 0, true},
        VersionCase{"oldKeyOnlyHigh", 0x4D40, {}, Words{45, 0}, 0, 4, 5, 0, 0, false},
        VersionCase{"oldKeyZero", 0x4D40, {}, Words{0, 0}, 1, 0, 0, 0, 0, false},
        VersionCase{"oldKeyShort4D10", 0x4D10, {}, Words{9}, 0, 3, 0, 0, 0, false},
        VersionCase{"oldKeyShort4D30", 0x4D30, {}, Words{9}, 0, 4, 2, 0, 0, false},
        VersionCase{"oldKeyShort4D40", 0x4D40, {}, Words{9}, 0, 5, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// This is the oldKeyWins row with writes refused. The version falls back to 3.5 from the newer
// key, yet the secondary pair is still reported as 0 and the call still succeeds. The key must
// keep its old words, so a later read can try again.
TEST_F(UsbLinkTest, OldKeyWinsOnlyWhenTheClearingWriteSucceeds) {
    auto h = plugHeadset(0x4D10);
    h->setKey(0x02A4, {35, 0x0102});
    h->setKey(0x0293, {20, 0});
    h->failWrites(true);
    openOk();
    int major = 0, minor = 0, stype = -1, sec = -1;
    EXPECT_EQ(bt_csr_read_firmware_version(0x4D10, &major, &minor, &stype, &sec), 0);
    EXPECT_EQ(major, 3);
    EXPECT_EQ(minor, 5);
    EXPECT_EQ(stype, 0);
    EXPECT_EQ(sec, 0);
    EXPECT_TRUE(h->writes().empty());
    EXPECT_EQ(h->key(0x02A4), (Words{35, 0x0102}));
}

// These helpers return the number of bytes read and use 0 for failure, unlike bt_csr_ps_key_read,
// which returns a status and gives the count separately. A caller therefore cannot tell a missing
// key from a buffer that is too small.
TEST_F(UsbLinkTest, IdentityKeysOfTheHeadset) {
    auto h = plugHeadset(0x4D10);
    h->setKey(0x0001, {0x1122, 0x3344, 0x5566, 0x7788});
    h->setKeyText(0x0108, "HELMET");
    openOk();
    uint8_t buf[32] = {};
    EXPECT_EQ(bt_csr_read_bd_address(buf, sizeof buf), 8);
    EXPECT_EQ(buf[0], 0x22);
    EXPECT_EQ(bt_csr_read_device_name(buf, sizeof buf), 6);
    // The string is built with an explicit length, so the check does not depend on a terminator
    // after the name.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 6), "HELMET");
    EXPECT_EQ(bt_csr_read_device_name(buf, 4), 0);  // does not fit: nothing read
    EXPECT_EQ(bt_csr_ps_key_get(0x0001, buf, sizeof buf), 8);
    EXPECT_EQ(bt_csr_ps_key_get_int(0x0001, buf, sizeof buf), 8u);
    EXPECT_EQ(bt_csr_ps_key_get(0x0777, buf, sizeof buf), 0);
}

}  // namespace

/*
 * Checks the update decision without a server, in two layers. The first tests feed haveNewUpdate,
 * the address-range functions and the build-number product list with fixed values. The
 * decideCatalogue tests then pass a request and the list text, or nullopt for no reply, to the
 * step that joins lookup and decision. The product code steers the result throughout, because
 * products weigh version, type and build differently and one of them can be offered an update for
 * its address alone.
 */
#include <gtest/gtest.h>

#include "update/pages/catalogue_worker.h"
#include "update/pages/firmware_catalogue.h"

namespace vl {
namespace {

// With a null address the setter is not called, so the record keeps whatever address it starts
// with.
KUVOBluetoothDeviceData deviceAt(int32_t product, int32_t major, int32_t minor, int32_t type, int32_t secondary,
                                 const char* address = nullptr) {
    KUVOBluetoothDeviceData r;
    r.setDeviceRecognized(product);
    r.setDeviceVersionMajor(major);
    r.setDeviceVersionMinor(minor);
    r.setDeviceSecondaryVersionType(type);
    r.setDeviceSecondaryVersion(secondary);
    if (address) r.setLastSixBDAddress(std::string(address));
    return r;
}

TEST(HaveNewUpdate, DecisionByProductAndBuildType) {
    struct Case {
        const char* name;
        int32_t target;
        int32_t major, minor, type, secondary;  // the headset's firmware
        CatalogueVersion latest;                // major, minor, type, secondary (L)
        bool newer;
        // The default lets the rows without an address leave it out, which is why it stands last.
        const char* address = nullptr;
    };
    // For a plain product the version decides and the build only breaks a tie: 3.2 build 0 is not
    // older than 3.1 build 9. Type 1 is offered the release of its own version even though its
    // build 9 is above the listed 0. A build-number product of type 0 treats any listed build of
    // the same version as newer, so 1.5 build 3 against 1.5 build 3 is true, while a listed build
    // of 0 is not. With type 2 the builds are compared again.
    const Case cases[] = {
        // Products without a build number of their own.
        {"older minor", 0x4D10, 3, 0, 0, 0, {3, 1, 0, 0}, true},
        {"older major", 0x4D10, 2, 9, 0, 0, {3, 0, 0, 0}, true},
        {"same version and build", 0x4D10, 3, 1, 0, 3, {3, 1, 0, 3}, false},
        {"same version, older build", 0x4D10, 3, 1, 0, 2, {3, 1, 0, 3}, true},
        {"same version, newer build", 0x4D10, 3, 1, 0, 4, {3, 1, 0, 3}, false},
        {"newer headset", 0x4D10, 3, 2, 0, 0, {3, 1, 0, 9}, false},
        {"pre-release of the same version", 0x4D10, 3, 1, 1, 9, {3, 1, 0, 0}, true},
        {"pre-release of an older version", 0x4D10, 3, 0, 1, 0, {3, 1, 0, 0}, true},
        {"pre-release of a newer version", 0x4D10, 3, 2, 1, 0, {3, 1, 0, 0}, false},
        {"type 2, same version, older build", 0x4D10, 3, 1, 2, 2, {3, 1, 0, 3}, true},
        // Build-number products.
        {"build product, type 0, any build listed", 0x6829, 1, 5, 0, 3, {1, 5, 0, 3}, true},
        {"build product, type 0, no build listed", 0x6829, 1, 5, 0, 3, {1, 5, 0, 0}, false},
        {"build product, type 0, older", 0x6829, 1, 4, 0, 0, {1, 5, 0, 0}, true},
        {"build product, type 2, same build", 0x6829, 1, 5, 2, 3, {1, 5, 0, 3}, false},
        {"build product, type 2, older build", 0x6829, 1, 5, 2, 2, {1, 5, 0, 3}, true},
        {"build product, pre-release", 0x6829, 1, 5, 1, 7, {1, 5, 0, 0}, true},
        {"build product, newer headset", 0x6829, 1, 6, 0, 0, {1, 5, 0, 9}, false},
        // The camera compares type and build first, then major and minor.
        {"camera, newer build", 0x3020, 2, 3, 1, 5, {2, 3, 1, 6}, true},
        {"camera, same", 0x3020, 2, 3, 1, 5, {2, 3, 1, 5}, false},
        {"camera, newer version of an older build", 0x3020, 2, 3, 1, 5, {2, 4, 1, 4}, false},
        {"camera, same build, newer version", 0x3020, 2, 3, 1, 5, {2, 4, 1, 5}, true},
        // 0x5060: the address range answers first.
        {"5060 address at the low end", 0x5060, 9, 9, 0, 0, {1, 0, 0, 0}, true, "3323F1"},
        {"5060 address at the high end", 0x5060, 9, 9, 0, 0, {1, 0, 0, 0}, true, "333584"},
        {"5060 address in lower case", 0x5060, 9, 9, 0, 0, {1, 0, 0, 0}, true, "3323f1"},
        {"5060 address below: versions decide", 0x5060, 9, 9, 0, 0, {1, 0, 0, 0}, false, "3323F0"},
        {"5060 address below, older headset", 0x5060, 1, 0, 0, 0, {1, 1, 0, 0}, true, "3323F0"},
        {"5060 short address", 0x5060, 9, 9, 0, 0, {1, 0, 0, 0}, false, "3323F"},
        {"5060 no address", 0x5060, 9, 9, 0, 0, {1, 0, 0, 0}, false},
        {"5061 is not tested by address", 0x5061, 9, 9, 0, 0, {1, 0, 0, 0}, false, "3323F1"},
    };
    for (const auto& c : cases) {
        const auto device = deviceAt(c.target, c.major, c.minor, c.type, c.secondary, c.address);
        EXPECT_EQ(haveNewUpdate(c.target, device, c.latest), c.newer) << c.name;
    }
}

TEST(HaveNewUpdate, AddressTextsAreReadWithinTheirLength) {
    // 333000 lies between 3323F1 and 333584, the ends tested above. The text has to begin with six
    // hexadecimal digits: five are too few, and "-33300" has six characters but a sign is no
    // digit, though common number parsers would take it. Under another product code the same
    // digits mean nothing.
    EXPECT_TRUE(changePSKeyYQWBZ10With(0x5060, "333000FFFF"));  // only the first six digits count
    EXPECT_FALSE(changePSKeyYQWBZ10With(0x5060, "33300"));
    EXPECT_FALSE(changePSKeyYQWBZ10With(0x5060, ""));
    EXPECT_FALSE(changePSKeyYQWBZ10With(0x5060, "33G000"));
    EXPECT_FALSE(changePSKeyYQWBZ10With(0x5060, "-33300"));
    EXPECT_FALSE(changePSKeyYQWBZ10With(0x5010, "333000"));

    struct Case {
        const char* address;
        bool in;
    };
    // Most values come as neighbours on either side of an edge: 73B084 is in and 73B083 out,
    // 73B91B is in and 73B91C out. The edges mark three ranges, 73B084 to 73B91B, 7586BA to 759049
    // and 75A76E to 75B1F9; 75ab00 falls in the last one and shows that lower case is read too.
    const Case cases[] = {{"73B084", true},  {"73B083", false}, {"73B91B", true},  {"73B91C", false}, {"7586BA", true},
                          {"7586B9", false}, {"759049", true},  {"75904A", false}, {"75A76E", true},  {"75A76D", false},
                          {"75B1F9", true},  {"75B1FA", false}, {"75ab00", true},  {"", false},       {"75B1", false}};
    for (const auto& c : cases) EXPECT_EQ(checkPSKeyVELKORN_RWith(c.address), c.in) << c.address;
}

TEST(HaveNewUpdate, BuildNumberProductList) {
    // Counting over all 16-bit codes notices a product added or lost anywhere. It would miss one
    // code swapped for another, which the samples below cover around some edges, such as 0x3343 in
    // and 0x3344 out.
    int count = 0;
    for (int32_t code = 0; code <= 0xFFFF; ++code) count += isBuildNumberProduct(code) ? 1 : 0;
    EXPECT_EQ(count, 182);
    for (int32_t code : {0x3052, 0x3210, 0x321C, 0x3340, 0x3343, 0x4D86, 0x5598, 0x6043, 0x683A, 0x6A1D, 0x6A86}) {
        EXPECT_TRUE(isBuildNumberProduct(code)) << std::hex << code;
    }
    for (int32_t code : {0x3051, 0x321D, 0x3344, 0x4D10, 0x5060, 0x6044, 0x6807, 0x6A08, 0x6A84, 0x6A87}) {
        EXPECT_FALSE(isBuildNumberProduct(code)) << std::hex << code;
    }
}

// The worker's decision step without the network.
TEST(CatalogueDecision, UpdatePageOffersOnlyWhatTheCatalogueLists) {
    CatalogueRequest request;
    request.mode = kCatalogueModeUpdate;
    request.deviceTarget = 0x4D10;  // "TVQ10"
    request.device = deviceAt(0x4D10, 3, 0, 0, 0);
    const std::string base = "https://fw.example/vidadedozurezererara/";

    CatalogueOutcome o = decideCatalogue(request, std::string("TVQ10:v3.1:fw.img\n"), base);
    EXPECT_TRUE(o.replied);
    EXPECT_TRUE(o.newUpdateFound);
    EXPECT_EQ(o.lookup.url, base + "fw.img");

    // The lookup still runs and finds 3.1, but the comparison is left out, so the offer made a
    // moment ago is gone. The outcome's own checkNewUpdate comes back true all the same.
    request.checkNewUpdate = false;  // the read after a language change
    o = decideCatalogue(request, std::string("TVQ10:v3.1:fw.img\n"), base);
    EXPECT_FALSE(o.newUpdateFound);
    EXPECT_TRUE(o.checkNewUpdate);
    EXPECT_TRUE(o.lookup.found);

    // A pre-release of 0.0 against no reply: nothing is listed, nothing offered.
    request.checkNewUpdate = true;
    // An empty lookup reads as 0.0, and a pre-release is normally offered the release of its own
    // version, so comparing alone would say yes. The decision therefore has to ask first whether
    // anything was found.
    request.device = deviceAt(0x4D10, 0, 0, 1, 0);
    o = decideCatalogue(request, std::nullopt, base);
    EXPECT_FALSE(o.replied);
    EXPECT_FALSE(o.newUpdateFound);
    EXPECT_EQ(o.lookup.version, CatalogueVersion{});

    // 0x5060 in the address range asks for its message whatever the catalogue says.
    request.deviceTarget = 0x5060;
    // There is still no reply here: 333000 is inside the range, so newUpdateFound is set although
    // no file was listed.
    request.device = deviceAt(0x5060, 9, 9, 0, 0, "333000");
    o = decideCatalogue(request, std::nullopt, base);
    EXPECT_TRUE(o.addressInSettingsKeyRange);
    EXPECT_TRUE(o.newUpdateFound);
}

TEST(CatalogueDecision, RestorePageNeedsTheBackupsRevision) {
    CatalogueRequest request;
    request.mode = kCatalogueModeRestore;
    request.deviceTarget = 0x4D10;
    const std::string text = "TVQ10:v1.0:a.img\nTVQ10:v1.1:b.img\n";
    const std::string base = "https://fw.example/vidadedozurezererara/";

    // The text stays the same through this test and the backup changes: none, then 1.1, which
    // matches the second line, then 1.3, which matches no line.
    EXPECT_FALSE(decideCatalogue(request, text, base).restorePossible);  // no backup record
    request.backup = deviceAt(0x4D10, 1, 1, 0, 0);
    CatalogueOutcome o = decideCatalogue(request, text, base);
    EXPECT_TRUE(o.restorePossible);
    EXPECT_EQ(o.lookup.fileName, "b.img");
    EXPECT_FALSE(o.newUpdateFound);
    EXPECT_FALSE(decideCatalogue(request, std::nullopt, base).restorePossible);
    request.backup = deviceAt(0x4D10, 1, 3, 0, 0);
    EXPECT_FALSE(decideCatalogue(request, text, base).restorePossible);
}

}  // namespace
}  // namespace vl

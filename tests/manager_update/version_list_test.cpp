/*
 * Tests how the server's list text becomes a version with a download address, and when that
 * version is offered. Reading starts from the preset 1.6.2 without an address, and lines carrying
 * this manager's name replace parts of it. An offer needs both a version above 1.6.2 and an
 * address that stayed inside the base folder. The last tests cover the version comparison by
 * itself and the flag that lets the check be claimed once per run.
 */
#include <gtest/gtest.h>

#include "config/site_settings.h"
#include "core/manager_update_worker.h"

namespace vl {
namespace {

constexpr const char* kBase = "https://dl.example/vidadedozurezererara/";
// This edition's lines, and the other platform's manager, whose lines say
// nothing to this one.
#define M "VOSTRELINBluetoothDeviceManagerForLinux"
// These are macros so that the names join with the neighbouring string literals in the table
// below.
#define MAC "VOSTRELINBluetoothDeviceManagerForMAC"

// The three numbers are what must be published, whether or not an offer follows; 1, 6, 2 means
// that the text changed nothing.
struct ListCase {
    const char* name;
    const char* text;
    int32_t major, minor, secondary;
    const char* url;  // nullptr: no download address
    bool offer;
};

class VersionListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(VersionListTest, ReadsThisManagersLines) {
    const auto& c = GetParam();
    const ManagerVersion v = readManagerVersionList(c.text, SiteSettings{}.managerVersionListName, kBase);
    EXPECT_EQ(v.major, c.major);
    EXPECT_EQ(v.minor, c.minor);
    EXPECT_EQ(v.secondary, c.secondary);
    // A null url stands for an empty address, so a dropped path must leave nothing behind, not
    // even the bare base.
    EXPECT_EQ(v.downloadUrl, c.url ? std::string(kBase) + c.url : std::string());
    EXPECT_EQ(shouldOfferManagerUpdate(v), c.offer);
}

// A line with name, version and path is the match, and a line with name and number sets the
// secondary number. The scan stops one line after the match: with 7, then v1.6, then 1, the result
// is 1.6.1, but if another manager's line follows the match, a later 5 is not read and 2 stays. A
// version that can't be read as two numbers gives 0.0, while a refused path keeps the version and
// loses only the address, so 1.9.2 is published without an offer. Numbers too large for 32 bits
// stop at the limits of the type.
INSTANTIATE_TEST_SUITE_P(
    Lists, VersionListTest,
    ::testing::Values(
        ListCase{"NewerMinorKeepsThePresetSecondary", "Other:v9.9:x\r\n" M ":v1.7:linux/VDM_1.7.tgz\r\n", 1, 7, 2,
                 "linux/VDM_1.7.tgz", true},
        ListCase{"SecondaryLineAfterCompletesIt", M ":v1.6:linux/a.tgz\r\n" M ":3\r\nOther:1\r\n", 1, 6, 3,
                 "linux/a.tgz", true},
        ListCase{"SameVersionIsNotNewer", M ":v1.6:linux/a.tgz\r\n" M ":2\r\n", 1, 6, 2, "linux/a.tgz", false},
        ListCase{"OlderIsNotNewer", M ":v1.5:linux/a.tgz\r\n" M ":9\r\n", 1, 5, 9, "linux/a.tgz", false},
        ListCase{"LaterSecondaryOverridesAnEarlierOne", M ":7\r\n" M ":v1.6:linux/a.tgz\r\n" M ":1\r\n", 1, 6, 1,
                 "linux/a.tgz", false},
        ListCase{"EarlierSecondaryStandsAlone", M ":7\r\n" M ":v1.6:linux/a.tgz\r\n", 1, 6, 7, "linux/a.tgz", true},
        ListCase{"ScanEndsWithTheLineAfterTheMatch", M ":v1.7:linux/a.tgz\r\njunk\r\n" M ":v2.0:linux/b.tgz\r\n", 1, 7,
                 2, "linux/a.tgz", true},
        ListCase{"LineFeedsAloneWork", "x\n" M ":v1.6:linux/a.tgz\n" M ":3\n", 1, 6, 3, "linux/a.tgz", true},
        ListCase{"NameIsComparedExactly", "vostrelinbluetoothdevicemanagerforlinux:v9.0:linux/a.tgz\r\n", 1, 6, 2,
                 nullptr, false},
        ListCase{"OtherPlatformsLinesAreIgnored", MAC ":v1.9:mac/VDM_1.9.dmg\r\n" MAC ":4\r\n", 1, 6, 2, nullptr,
                 false},
        ListCase{"ThisEditionsLineBesideTheOtherPlatforms",
                 MAC ":v1.9:mac/VDM_1.9.dmg\r\n" MAC ":4\r\n" M ":v1.7:linux/vdm_1.7.tgz\r\n" M ":1\r\n", 1, 7, 1,
                 "linux/vdm_1.7.tgz", true},
        ListCase{"OtherPlatformsSecondaryAfterThisEditionsLineEndsTheScan",
                 M ":v1.6:linux/a.tgz\r\n" MAC ":9\r\n" M ":5\r\n", 1, 6, 2, "linux/a.tgz", false},
        ListCase{"NoNumberInTheVersionGivesZero", M ":vX:linux/a.tgz\r\n" M ":9\r\n", 0, 0, 9, "linux/a.tgz", false},
        ListCase{"EmptyVersionGivesZero", M "::linux/a.tgz\r\n\r\n", 0, 0, 2, "linux/a.tgz", false},
        ListCase{"ThreePartVersionGivesZero", M ":v1.7.1:linux/a.tgz\r\n\r\n", 0, 0, 2, "linux/a.tgz", false},
        ListCase{"MajorTwoWithoutSecondary", M ":v2.0:linux/b.tgz\r\n" M ":0\r\n", 2, 0, 0, "linux/b.tgz", true},
        ListCase{"SecondaryWithBlanksAndSign", M ":v1.6:a\r\n" M ":  +4rc\r\n", 1, 6, 4, "a", true},
        // Mended: the secondary number alone raises the version but gives no address.
        ListCase{"OnlySecondaryRaisedOffersNothing", "x\r\n" M ":5\r\n", 1, 6, 5, nullptr, false},
        // The path cannot take the download to another host or out of the folder.
        ListCase{"PathToAnotherHostIsDropped", M ":v1.9://evil.example/x.tgz\r\n\r\n", 1, 9, 2, nullptr, false},
        ListCase{"PathUpwardsIsDropped", M ":v1.9:../../x.tgz\r\n\r\n", 1, 9, 2, nullptr, false},
        ListCase{"FourFieldsCarryNothing", M ":v1.9:a:b\r\n" M ":v1.7:c\r\n", 1, 7, 2, "c", true},
        ListCase{"NonAsciiTextIsEmpty", "\xC3\x9C\r\n" M ":v1.9:linux/a.tgz\r\n", 1, 6, 2, nullptr, false},
        ListCase{"EmptyText", "", 1, 6, 2, nullptr, false},
        ListCase{"HugeNumbersSaturate", M ":v99999999999.1:a\r\n" M ":-99999999999\r\n", INT32_MAX, 1, INT32_MIN, "a",
                 true}),
    [](const auto& info) { return std::string(info.param.name); });
#undef M
#undef MAC

TEST(VersionList, ThisEditionReadsItsOwnLineByDefault) {
    EXPECT_EQ(SiteSettings{}.managerVersionListName, "VOSTRELINBluetoothDeviceManagerForLinux");
}

TEST(HaveNewManagerUpdate, IsAboveOnePointSixPointTwo) {
    struct Case {
        int32_t major, minor, secondary;
        bool newer;
    };
    // The first number that differs decides: 1.7.0 is newer despite its lower secondary number,
    // and 1.5.99 is not. The numbers compare as integers, so 1.10.0 is above 1.6.2, which a
    // comparison as text would get wrong.
    const Case cases[] = {{1, 6, 2, false}, {1, 6, 3, true},    {1, 6, 1, false}, {1, 7, 0, true},  {1, 5, 99, false},
                          {2, 0, 0, true},  {0, 99, 99, false}, {1, 10, 0, true}, {-1, 0, 0, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(haveNewManagerUpdate(c.major, c.minor, c.secondary), c.newer)
            << c.major << "." << c.minor << "." << c.secondary;
    }
}

// The flag lasts as long as the process, so it is reset before the test, to start unclaimed, and
// after it, to leave no claim to tests that run later.
TEST(ManagerUpdateCheckFlag, IsClaimedOncePerRun) {
    resetManagerUpdateCheckForTesting();
    EXPECT_TRUE(claimManagerUpdateCheck());
    EXPECT_FALSE(claimManagerUpdateCheck());
    EXPECT_FALSE(claimManagerUpdateCheck());
    resetManagerUpdateCheckForTesting();
}

}  // namespace
}  // namespace vl
